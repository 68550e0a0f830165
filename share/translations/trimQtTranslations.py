#!/usr/bin/env python3
"""Qt's own translations (qtbase_<lang>.qm) without the parts of Qt the program never shows.

Some of Debian's qtbase files keep the English source of PCRE's error messages, which lintian
takes for a copy of the PCRE library inside the program (embedded-library pcre3). The program
shows no pattern errors, and no printing, networking or database words either: those contexts
are dropped, which also keeps the program smaller. Everything else stays, so that dialogs and
context menus added later are still in the user's language.

    trimQtTranslations.py LCONVERT IN.qm OUT.qm
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

UNUSED = re.compile(
    r"QRegularExpression|QRegExp|Q\w*(Driver|Result)|QPrint\w*|QCups\w*|QPageSetupWidget"
    r"|Print Device .*|QNetwork\w*|QAbstractSocket|QSsl\w*|QDtls\w*|QHttp\w*|QDns\w*"
    r"|QHostInfo\w*|QLocal(Server|Socket)|QTcpServer|QUdpSocket|QSctpSocket|Q\w*SocketEngine"
    r"|QCocoa\w*|MAC_APPLICATION_MENU|QAndroidPlatformTheme|QAxSelect|QSharedMemory"
    r"|QSystemSemaphore|QDomParser|QTgaFile")


def main(lconvert, source, target):
    with tempfile.TemporaryDirectory() as work:
        full = os.path.join(work, "full.ts")
        trimmed = os.path.join(work, "trimmed.ts")
        subprocess.run([lconvert, "-i", source, "-o", full], check=True)
        tree = ElementTree.parse(full)
        root = tree.getroot()
        for context in list(root.findall("context")):
            if UNUSED.fullmatch(context.findtext("name", "")):
                root.remove(context)
        tree.write(trimmed, encoding="utf-8", xml_declaration=True)
        subprocess.run([lconvert, "-i", trimmed, "-o", target], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
