"""Headless Chromium and Firefox behind one small interface, for the page's tests.

Chromium through chromedriver and Selenium. Firefox through its Marionette port directly, since
Debian has no geckodriver: Marionette speaks the WebDriver commands over a socket, each message
its length, a colon and a JSON array.
"""

import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import time

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"

# The browsers' own start-up chatter, kept away from the machine's network.
CHROMIUM_FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync"]


class Chromium:
    name = "chromium"
    # What a page's access keys go with on Linux.
    accessKeyModifiers = ("\ue00a",)  # Alt

    def __init__(self, width=1280, height=900, language=None):
        from selenium import webdriver

        self.profile = tempfile.mkdtemp(prefix="veldramo-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        options.add_argument(f"--user-data-dir={self.profile}")
        options.add_argument(f"--window-size={width},{height}")
        if os.geteuid() == 0:
            # Chromium's sandbox refuses to run as root.
            options.add_argument("--no-sandbox")
        if language:
            options.add_argument(f"--lang={language}")
            options.add_experimental_option("prefs", {"intl.accept_languages": language})
        # Every request the page makes, from the DevTools network log.
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        from selenium.webdriver.chrome.service import Service

        service = Service(executable_path=shutil.which("chromedriver"))
        self.driver = webdriver.Chrome(options=options, service=service)

    def open(self, url):
        self.driver.get(url)

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def element(self, elementId):
        from selenium.webdriver.common.by import By

        return self.driver.find_element(By.ID, elementId)

    def click(self, elementId):
        self.element(elementId).click()

    def type(self, elementId, text):
        self.element(elementId).send_keys(text)

    def actions(self, actions):
        from selenium.webdriver.remote.command import Command

        self.driver.execute(Command.W3C_ACTIONS, {"actions": actions})
        self.driver.execute(Command.W3C_CLEAR_ACTIONS)

    def resize(self, width, height):
        self.driver.set_window_size(width, height)

    def colourScheme(self, scheme):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))

    def requests(self, documentUrl):
        """The address of every request made for a document, its own file included, since the
        log was last read (the browser's own pages leave theirs too)."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent" and \
                    message["params"].get("documentURL") == documentUrl:
                urls.append(message["params"]["request"]["url"])
        return urls

    def consoleMessages(self):
        """What the page wrote to its console, the browser's refusals included, since the
        last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


class MarionetteError(Exception):
    pass


class Firefox:
    name = "firefox"
    accessKeyModifiers = ("\ue00a", "\ue008")  # Alt+Shift

    def __init__(self, width=1280, height=900, language=None):
        self.profile = pathlib.Path(tempfile.mkdtemp(prefix="veldramo-firefox-"))
        prefs = {
            # Port 0: Firefox picks a free port and writes it into the profile.
            "marionette.port": 0,
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.auto": False,
            "app.update.enabled": False,
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
            "browser.safebrowsing.update.enabled": False,
            "extensions.update.enabled": False,
            "browser.region.network.url": "",
            "browser.aboutwelcome.enabled": False,
        }
        if language:
            prefs["intl.accept_languages"] = language
            prefs["intl.locale.requested"] = language
        (self.profile / "user.js").write_text(
            "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in prefs.items()))
        environment = dict(os.environ, MOZ_HEADLESS="1")
        self.process = subprocess.Popen(
            [shutil.which("firefox-esr") or "firefox", "--marionette", "--headless", "--no-remote",
             "--profile", str(self.profile), f"--width={width}", f"--height={height}", "about:blank"],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = self._connect()
        self.messageId = 0
        self.buffer = b""
        self._read()  # the greeting
        self._command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {}}})
        self.resize(width, height)

    def _connect(self):
        portFile = self.profile / "MarionetteActivePort"
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise MarionetteError("Firefox ended before it listened")
            if portFile.exists() and portFile.read_text().strip():
                try:
                    return socket.create_connection(("127.0.0.1", int(portFile.read_text())), timeout=120)
                except OSError:
                    pass
            time.sleep(0.1)
        raise MarionetteError("Firefox did not open its Marionette port")

    def _read(self):
        while b":" not in self.buffer:
            self.buffer += self._receive()
        length, _, rest = self.buffer.partition(b":")
        length = int(length)
        while len(rest) < length:
            rest += self._receive()
        self.buffer = rest[length:]
        return json.loads(rest[:length])

    def _receive(self):
        chunk = self.socket.recv(1 << 20)
        if not chunk:
            raise MarionetteError("Firefox closed the connection")
        return chunk

    def _command(self, name, parameters=None):
        self.messageId += 1
        data = json.dumps([0, self.messageId, name, parameters or {}]).encode("utf-8")
        self.socket.sendall(str(len(data)).encode("ascii") + b":" + data)
        while True:
            reply = self._read()
            if reply[0] == 1 and reply[1] == self.messageId:
                break
        if reply[2]:
            raise MarionetteError(f"{name}: {reply[2].get('error')}: {reply[2].get('message')}")
        return reply[3]

    def open(self, url):
        self._command("WebDriver:Navigate", {"url": url})

    def script(self, source, *arguments):
        wrapped = [{ELEMENT: a.elementId} if isinstance(a, FirefoxElement) else a for a in arguments]
        return self._command("WebDriver:ExecuteScript", {"script": source, "args": wrapped})["value"]

    def element(self, elementId):
        found = self._command("WebDriver:FindElement", {"using": "css selector", "value": "#" + elementId})
        return FirefoxElement(found["value"][ELEMENT])

    def click(self, elementId):
        self._command("WebDriver:ElementClick", {"id": self.element(elementId).elementId})

    def type(self, elementId, text):
        self._command("WebDriver:ElementSendKeys", {"id": self.element(elementId).elementId, "text": text})

    def actions(self, actions):
        self._command("WebDriver:PerformActions", {"actions": actions})
        self._command("WebDriver:ReleaseActions")

    def resize(self, width, height):
        self._command("WebDriver:SetWindowRect", {"width": width, "height": height})

    def enterFrame(self, elementId):
        self._command("WebDriver:SwitchToFrame", {"element": self.element(elementId).elementId})

    def leaveFrame(self):
        self._command("WebDriver:SwitchToParentFrame")

    def quit(self):
        try:
            self._command("Marionette:Quit")
        except (MarionetteError, OSError):
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.socket.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class FirefoxElement:
    def __init__(self, elementId):
        self.elementId = elementId


def keyChord(*keys):
    """W3C actions that press keys together and release them in reverse order."""
    down = [{"type": "keyDown", "value": key} for key in keys]
    up = [{"type": "keyUp", "value": key} for key in reversed(keys)]
    return [{"type": "key", "id": "keyboard", "actions": down + up}]


TAB = "\ue004"
SHIFT = "\ue008"
CONTROL = "\ue009"
ENTER = "\ue007"
ESCAPE = "\ue00c"
F8 = "\ue038"
