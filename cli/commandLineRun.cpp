#include "commandLineRun.h"

#include "byteStreams.h"
#include "decryptNotice.h"
#include "encryptNotice.h"
#include "keyInput.h"
#include "keyStrength.h"
#include "message.h"
#include "mistakenPress.h"
#include "progressLine.h"
#include "qtOptions.h"
#include "replacement.h"
#include "secureWipe.h"
#include "terminalNotices.h"
#include "textFile.h"
#include "translations.h"
#include "unicodeText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace commandLine {

using byteStreams::ReadBytes;
using byteStreams::readAll;
using byteStreams::sameFile;
using byteStreams::writeAll;
using byteStreams::writeText;
using byteStreams::Written;

namespace {

const QString programName(Program program) {
    return program == Program::console ? QStringLiteral("veldramo-cli")
                                       : QStringLiteral("veldramo");
}

struct Options {
    QCommandLineOption encrypt{{"e", "encrypt"}, QString()};
    QCommandLineOption decrypt{{"d", "decrypt"}, QString()};
    QCommandLineOption keyFile{{"k", "key-file"}, QString(), QStringLiteral("FILE")};
    QCommandLineOption output{{"o", "output"}, QString(), QStringLiteral("FILE")};
    QCommandLineOption exact{QStringLiteral("exact"), QString()};
    QCommandLineOption replace{QStringLiteral("replace"), QString()};
    QCommandLineOption seal{QStringLiteral("seal"), QString()};
    QCommandLineOption help{{"h", "help"}, QString()};
    QCommandLineOption version{{"V", "version"}, QString()};
};

// Qt's own heading of the arguments in --help, in the program's words for every language: Qt's
// Turkish calls them "Değişkenler" (variables). The program's translations are looked up first.
[[maybe_unused]] const char* const argumentsHeading =
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:");

// The options, described in the language of the translations installed when it is called.
void describe(QCommandLineParser& parser, Options& options, Program program) {
    const QString window =
        program == Program::window
            ? TerminalNotices::tr("With neither --encrypt nor --decrypt it opens its window; the "
                                  "standard Qt options, such as -platform NAME, are understood "
                                  "then.\n")
            : QString();
    parser.setApplicationDescription(
        TerminalNotices::tr(
            "Encrypts and decrypts text with a 93-card deck keystream cipher.\n%1\n"
            "The key comes from --key-file, or else from a prompt on the terminal that does not "
            "echo (asked twice to encrypt); never from the command line. INPUT is UTF-8 text (or "
            "UTF-16 with its byte-order mark) of up to 16 MiB; without it, or with -, standard "
            "input is read. One key is for one message: two messages under one key can be read "
            "together.\n\n"
            "Exit status: 0 done, 1 the input could not be read or is no text, or the output "
            "could not be written, 2 no usable key or arguments not understood, 3 decrypted, but "
            "some or all of the plaintext does not read as text (most likely not the sender's "
            "key, or damage that could not be mended); on 1 and 2 nothing is written.\n\n"
            "Examples:\n"
            "  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt\n"
            "  printf 'Meet me at noon' | %2 -e -k key.txt | %2 -d -k key.txt")
            .arg(window, programName(program)) +
        QStringLiteral("\n\n") + TerminalNotices::sealStatus());
    // Short options bundle and take their value attached, as getopt reads them (-ek key.txt,
    // -kkey.txt); Qt's own single-dash words are taken out before (qtOptions.h).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    options.encrypt.setDescription(TerminalNotices::tr("Encrypts INPUT into a cyphertext."));
    options.decrypt.setDescription(TerminalNotices::tr(
        "Decrypts INPUT, mending what mail and chat did to the cyphertext on the way."));
    options.keyFile.setDescription(TerminalNotices::tr(
        "Reads the key from FILE (its one trailing line break is not part of the key)."));
    options.output.setDescription(TerminalNotices::tr(
        "Writes the result to FILE, replacing it only once all is written, instead of to "
        "standard output."));
    options.exact.setDescription(TerminalNotices::tr(
        "With --decrypt: no mending, the decryption of the cyphertext's characters as they "
        "stand."));
    options.replace.setDescription(TerminalNotices::tr(
        "With --encrypt: writes letters with accents, other scripts and typographic marks in the "
        "cipher's plain letters first (\"Chère\" as \"Chere\"), so that they are not left "
        "out."));
    options.seal.setDescription(TerminalNotices::sealOption());
    options.help.setDescription(TerminalNotices::tr("Shows this help."));
    options.version.setDescription(TerminalNotices::tr("Shows the version."));
    for (const QCommandLineOption* option :
         {&options.encrypt, &options.decrypt, &options.keyFile, &options.output, &options.exact,
          &options.replace, &options.seal, &options.help, &options.version})
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("INPUT"),
                                 TerminalNotices::tr("The text to encrypt or decrypt."),
                                 QStringLiteral("[INPUT]"));
}

bool standardInputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

void tell(Program program, const QString& words) {
    writeText(stderr, programName(program) + QStringLiteral(": ") + words + QLatin1Char('\n'));
}

void tellIfAny(Program program, const QString& words) {
    if (!words.isEmpty())
        tell(program, words);
}

// A part of a Decrypt's notice in the command line's words; empty for the parts that speak of
// the window's boxes or keyboard, which a run never has. readable: whether the plaintext reads
// as the message; exact: whether it was decrypted unmended.
QString decryptWords(textRules::DecryptPart part, const textRules::DecryptResult& decryption,
                     const textRules::DecryptNotice& told, bool readable, bool exact) {
    using textRules::DecryptPart;
    switch (part) {
    case DecryptPart::keyEmpty:
        return TerminalNotices::keyWeakOnDecrypt(decryption.key);
    case DecryptPart::keyUnused:
        return TerminalNotices::keyUnused(decryption.key);
    case DecryptPart::nothingToDecrypt:
        return TerminalNotices::nothingToDecrypt();
    case DecryptPart::mended:
        return TerminalNotices::mended(decryption.mends);
    case DecryptPart::noise:
        return TerminalNotices::wrongKey(exact);
    case DecryptPart::foreign:
        return TerminalNotices::foreign(decryption.cyphertext, readable);
    case DecryptPart::unreadable:
        return TerminalNotices::unreadable(decryption.unreadable, told.fromLine);
    case DecryptPart::uncertain:
        return TerminalNotices::uncertain(decryption.uncertain);
    case DecryptPart::seal:
        return TerminalNotices::seal(decryption.seal, decryption.reading);
    case DecryptPart::capsLock:
    case DecryptPart::cyphertextInPlaintextBox:
    case DecryptPart::plaintextUndo:
        break;
    }
    return QString();
}

// A part of an Encrypt's notice in the command line's words; empty for the parts a run never
// has: it refuses a key before it reads the input, it encrypts one message only, and it has
// no cyphertext box to empty. replaced: how many characters --replace wrote in plain forms.
QString encryptWords(textRules::EncryptPart part, const textRules::EncryptResult& encryption,
                     std::size_t replaced) {
    using textRules::EncryptPart;
    switch (part) {
    case EncryptPart::keyUnused:
        return TerminalNotices::keyUnused(encryption.key);
    case EncryptPart::keyGuessable:
        return TerminalNotices::guessable(encryption.strength);
    case EncryptPart::replaced:
        return TerminalNotices::replaced(replaced);
    case EncryptPart::leftOut:
        return TerminalNotices::leftOut(encryption.plaintext);
    case EncryptPart::nothingToEncrypt:
        return TerminalNotices::nothingToEncrypt();
    case EncryptPart::keyRefused:
    case EncryptPart::keyReused:
    case EncryptPart::sealCure:
    case EncryptPart::cyphertextUndo:
        break;
    }
    return QString();
}

// A run holds a few texts as long as the input at a time (its bytes, UTF-16, the symbols, the
// cyphertext), each freed and the next made. The C library would map each one afresh from the
// system and give it back when freed, and on Linux every page of a fresh mapping costs a fault
// when first touched: there they are kept in the heap instead and each reuses the memory of the
// one before, every one wiped before it is freed as before.
void keepLargeBuffersInTheHeap() {
#ifdef __GLIBC__
    constexpr int largestMapThreshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largestMapThreshold);
    mallopt(M_TRIM_THRESHOLD, 4 * largestMapThreshold);
#endif
}

int run(const QCommandLineParser& parser, const Options& options, Program program) {
    keepLargeBuffersInTheHeap();
    const bool encrypt = parser.isSet(options.encrypt);
    const QStringList inputs = parser.positionalArguments();
    const QString inputPath = inputs.isEmpty() ? QString() : inputs.first();
    const bool fromStandardInput = inputPath.isEmpty() || inputPath == QLatin1String("-");
    const QString inputName = fromStandardInput ? TerminalNotices::tr("standard input") : inputPath;

    const QString outputPath = parser.value(options.output);
    const bool toStandardOutput = outputPath.isEmpty() || outputPath == QLatin1String("-");
    const QString outputName =
        toStandardOutput ? TerminalNotices::tr("standard output") : outputPath;
    // Written over, the key would be gone with the only way to read the message.
    if (!toStandardOutput && parser.isSet(options.keyFile) &&
        sameFile(outputPath, parser.value(options.keyFile))) {
        tell(program, TerminalNotices::tr("cannot write %1: it is the key file").arg(outputName));
        return inputOutputFailed;
    }

    ReadBytes input;
    // A file that cannot be read is told before the key is asked for; standard input is read
    // after the prompt, since it may be the same terminal.
    if (!fromStandardInput && !(input = readAll(inputPath)).bytes) {
        tell(program, TerminalNotices::tr("cannot read %1: %2").arg(inputName, input.error));
        return inputOutputFailed;
    }

    KeyInput key;
    if (parser.isSet(options.keyFile)) {
        const QString path = parser.value(options.keyFile);
        key = readKeyFile(path);
        if (key.failure == KeyInput::Failure::unreadable) {
            tell(program,
                 TerminalNotices::tr("cannot read the key file %1: %2").arg(path, key.detail));
            return refused;
        }
        if (key.failure == KeyInput::Failure::notText) {
            tell(program, TerminalNotices::tr("cannot read the key file %1: %2")
                              .arg(path, FindingWords::fileRefusal(*key.refusal)));
            return refused;
        }
        if (key.openPermissions != 0)
            tell(program, TerminalNotices::keyFileOpen(path, key.openPermissions));
    } else {
        key = promptKey(TerminalNotices::tr("Key: "),
                        encrypt ? TerminalNotices::tr("Key again: ") : QString());
        switch (key.failure) {
        case KeyInput::Failure::noTerminal:
            tell(program, TerminalNotices::tr("no key: there is no terminal to ask for it on; give "
                                              "it with --key-file FILE"));
            return refused;
        case KeyInput::Failure::cancelled:
            tell(program, TerminalNotices::tr("no key given"));
            return refused;
        case KeyInput::Failure::mismatch:
            tell(program, TerminalNotices::tr("the two keys differ; nothing encrypted"));
            return refused;
        case KeyInput::Failure::none:
        case KeyInput::Failure::unreadable:
        case KeyInput::Failure::notText:
            break;
        }
    }
    const textRules::KeyCheck keyCheck = textRules::checkKey(key.key);
    if (encrypt && !keyCheck.usable()) {
        tell(program, TerminalNotices::keyRefused(keyCheck));
        return refused;
    }

    // Typed at the terminal, the message needs an end that nothing on screen tells of.
    if (fromStandardInput && standardInputIsTerminal())
        tell(program,
#ifdef _WIN32
             TerminalNotices::tr("type the message, then Ctrl+Z and Enter on a line of its own to "
                                 "end it")
#else
             TerminalNotices::tr("type the message, then Ctrl+D on a line of its own to end it")
#endif
        );
    if (fromStandardInput && !(input = readAll(inputPath)).bytes) {
        tell(program, TerminalNotices::tr("cannot read %1: %2").arg(inputName, input.error));
        return inputOutputFailed;
    }
    // A cyphertext of ASCII alone (the cyphertext as it was made, and as most transports leave
    // it) reads the same from its bytes as from its UTF-16 form: it is decrypted as it stands,
    // without a copy twice as long.
    const bool asBytes = !encrypt && input.bytes->size() <= textRules::mostTextFileBytes &&
                         textRules::asciiUnits(*input.bytes);
    textRules::TextFile text;
    std::string_view bytesText;
    if (asBytes) {
        bytesText = *input.bytes;
    } else {
        text = textRules::decodeTextFile(*input.bytes);
        byteStreams::wipeRead(*input.bytes);
        input.bytes.reset();
    }
    if (text.refusal) {
        tell(program, TerminalNotices::tr("cannot read %1: %2")
                          .arg(inputName, FindingWords::fileRefusal(*text.refusal)));
        return inputOutputFailed;
    }
    // The line break that ends a text file's last line, as echo and every editor write it, is
    // the file's and not the message's; the result ends with one again.
    if (!text.text.empty() && text.text.back() == u'\n')
        text.text.pop_back();
    if (!bytesText.empty() && bytesText.back() == '\n')
        bytesText.remove_suffix(1);

    // A long input shows how far the cipher has come while it works, on a terminal; the line is
    // gone before anything else is told.
    std::optional<ProgressLine> progress;
    const QString progressWords = encrypt ? TerminalNotices::tr("encrypting… %1%")
                                          : TerminalNotices::tr("decrypting… %1%");
    if (asBytes)
        progress.emplace(programName(program), progressWords, bytesText);
    else
        progress.emplace(programName(program), progressWords, text.text);

    std::string result;
    bool readable = true;
    if (encrypt) {
        textRules::ReplacedEncryption replaced;
        const bool seal = parser.isSet(options.seal);
        // The watch the window and the page keep for their run, here for the run of one
        // message; a replacing encryption goes through the same one call as theirs.
        textRules::KeyReuseWatch reuseWatch;
        if (parser.isSet(options.replace))
            replaced = textRules::replaceAndEncrypt(key.key, text.text, writerLanguage(),
                                                    &reuseWatch, seal);
        else
            replaced.result = textRules::encryptMessage(key.key, text.text, &reuseWatch, seal);
        progress.reset();
        textRules::EncryptResult& encryption = replaced.result;
        const textRules::EncryptNotice told = textRules::noticeEncryption(
            encryption, textRules::judgeEncryptPress(encryption, {}), replaced.replaced);
        // A terminal's lines keep an order of their own: notes on the key, then on the text,
        // and the hint at --replace right after what it would have kept.
        using textRules::EncryptPart;
        for (const EncryptPart part :
             {EncryptPart::keyUnused, EncryptPart::keyGuessable, EncryptPart::replaced,
              EncryptPart::leftOut, EncryptPart::nothingToEncrypt})
            if (told.says(part)) {
                tellIfAny(program, encryptWords(part, encryption, replaced.replaced));
                if (part == EncryptPart::leftOut && told.offersReplacement)
                    tell(program, TerminalNotices::replaceHint());
            }
        result = std::move(encryption.cyphertext);
        secureWipe(replaced.text);
    } else {
        const bool mend = !parser.isSet(options.exact);
        constexpr textRules::PlaintextForm form = textRules::PlaintextForm::bytes;
        textRules::DecryptResult decryption =
            asBytes ? textRules::decryptMessage(key.key, bytesText, mend, form)
                    : textRules::decryptMessage(key.key, text.text, mend, form);
        progress.reset();
        // What a script can trust: written either way, but told by the status.
        readable = textRules::readsAsMessage(decryption);
        const textRules::DecryptPress press = textRules::judgeDecryptPress(decryption, {}, false);
        const textRules::DecryptNotice told =
            asBytes ? textRules::noticeDecryption(decryption, press, bytesText)
                    : textRules::noticeDecryption(decryption, press, text.text);
        for (const textRules::DecryptPart part : told.parts())
            tellIfAny(program,
                      decryptWords(part, decryption, told, readable, parser.isSet(options.exact)));
        // Unmended, the plaintext is the cipher's symbols, already the bytes to write.
        result = decryption.mends.empty() ? std::move(decryption.exact)
                                          : textRules::plaintextUtf8(decryption);
    }
    secureWipe(key.key);
    secureWipe(text.text);
    if (input.bytes) {
        byteStreams::wipeRead(*input.bytes);
        input.bytes.reset();
    }
    // A text ends with a line break, as the tools that read it expect; every decrypter drops it.
    // Its room is made by copying into a larger buffer and wiping this one, which would else be
    // given back holding the plaintext.
    if (!result.empty()) {
        reserveWiping(result, result.size() + 1);
        result.push_back('\n');
    }

    const Written written = writeAll(outputPath, result, !encrypt);
    secureWipe(result);
    if (!written.done) {
        tell(program, TerminalNotices::tr("cannot write %1: %2").arg(outputName, written.error));
        return inputOutputFailed;
    }
    if (written.narrowed)
        tell(program,
             TerminalNotices::tr("%1 could be read by others; holding the plaintext, it is "
                                 "now readable by its owner alone")
                 .arg(outputPath));
    return readable ? 0 : notReadable;
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

} // namespace

std::optional<int> answer(int argc, char** argv, Program program, QString* fileToOpen) {
    QCoreApplication::setApplicationName(programName(program));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELDRAMO_VERSION));
    // The window's program leaves Qt's options to Qt; all else is judged here.
    const auto ownArguments = [program](const QStringList& arguments) {
        return program == Program::window ? withoutQtOptions(arguments) : arguments;
    };
    if (program == Program::window) {
        // A first look, with no application yet: the window makes its own, and it alone.
        QCommandLineParser parser;
        Options options;
        describe(parser, options, program);
        const bool understood = parser.parse(ownArguments(argumentList(argc, argv)));
        const QStringList files = parser.positionalArguments();
        // The window opens with no arguments of its own but one file at most, which is not
        // standard input; anything else (an unknown option too) is the command line's.
        const bool forCommandLine =
            !understood || !parser.optionNames().isEmpty() || files.size() > 1 ||
            (files.size() == 1 && (files.front().isEmpty() || files.front() == QLatin1String("-")));
        if (!forCommandLine) {
            if (fileToOpen && !files.isEmpty())
                *fileToOpen = files.front();
            return std::nullopt;
        }
    }

    QCoreApplication application(argc, argv);
    installTranslations(QLocale());
    QCommandLineParser parser;
    Options options;
    describe(parser, options, program);
    // On Windows these are the wide arguments, so a file name in any script reaches the program.
    const bool understood = parser.parse(ownArguments(QCoreApplication::arguments()));
    if (parser.isSet(options.help)) {
        // The usage line names the program as it was started, which may be a whole path.
        QString help = parser.helpText();
        const QString started = QCoreApplication::arguments().value(0);
        if (!started.isEmpty())
            help.replace(help.indexOf(started), started.size(), programName(program));
        writeText(stdout, help);
        return 0;
    }
    if (parser.isSet(options.version)) {
        writeText(stdout, programName(program) + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    QString problem;
    const bool encrypt = parser.isSet(options.encrypt);
    const bool decrypt = parser.isSet(options.decrypt);
    if (!understood)
        problem = parser.errorText();
    else if (encrypt == decrypt)
        problem = encrypt ? TerminalNotices::tr("--encrypt and --decrypt exclude each other")
                          : TerminalNotices::tr("say --encrypt or --decrypt");
    else if (parser.positionalArguments().size() > 1)
        problem = TerminalNotices::tr("one INPUT at most");
    else if (encrypt && parser.isSet(options.exact))
        problem = TerminalNotices::tr("--exact goes with --decrypt only");
    else if (decrypt && parser.isSet(options.replace))
        problem = TerminalNotices::tr("--replace goes with --encrypt only");
    else if (decrypt && parser.isSet(options.seal))
        problem = TerminalNotices::tr("--seal goes with --encrypt only: a sealed message is "
                                      "recognised on --decrypt by itself");
    if (!problem.isEmpty()) {
        tell(program, TerminalNotices::tr("%1 (see %2 --help)").arg(problem, programName(program)));
        return refused;
    }
    return run(parser, options, program);
}

} // namespace commandLine
