<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>&amp;Ouvrir un fichier texte…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>Enre&amp;gistrer dans un fichier…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Déposez un seul fichier à la fois&#xa0;: %Ln fichier a été déposé, aucun n’a été ouvert.</numerusform>
            <numerusform>Déposez un seul fichier à la fois&#xa0;: %Ln fichiers ont été déposés, aucun n’a été ouvert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Ouvrir un fichier texte comme texte en clair</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Ouvrir un fichier texte comme texte chiffré</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Enregistrer le texte en clair, non chiffré</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Enregistrer le texte chiffré</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>texte-en-clair.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>texte-chiffre.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 n’a pas été ouvert&#xa0;: c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 n’a pas été ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>Le texte en clair a été enregistré tel quel dans %1, non chiffré&#xa0;: quiconque peut lire le fichier peut lire le message.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>Le texte chiffré a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 n’a pas été enregistré&#xa0;: %2. Le fichier qui s’y trouvait est resté tel quel.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 n’a pas été enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 n’a pas été ouvert&#xa0;: ce n’est pas un fichier ordinaire mais un périphérique, une FIFO ou un socket, qu’une zone de texte ne lit pas.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>D’autres pouvaient lire %1&#xa0;; désormais, vous seul pouvez le lire.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>La clé n’est jamais lue dans un fichier ni enregistrée dans un fichier, où elle survivrait à la fenêtre&#xa0;: tapez-la ou collez-la.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Textes et textes chiffrés (*.txt *.cyphertext);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 n’a pas été ouvert&#xa0;: %2. Enregistrez-le en UTF-8 et ouvrez-le de nouveau.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Le verrouillage des majuscules est activé</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>plus d’espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>erreur d’entrée-sortie sur le périphérique</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>le fichier dépasserait la taille que permet le système de fichiers</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>aucun programme ne le lit</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>le programme qui le lisait s’est terminé</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>il a été remplacé par un autre type de fichier pendant l’écriture</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>il était fermé au démarrage du programme</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln saut de ligne</numerusform>
            <numerusform>%Ln sauts de ligne</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulation</numerusform>
            <numerusform>%Ln tabulations</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln lettre accentuée ou spéciale</numerusform>
            <numerusform>%Ln lettres accentuées ou spéciales</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>%Ln lettre d’une autre écriture</numerusform>
            <numerusform>%Ln lettres d’autres écritures</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln guillemet</numerusform>
            <numerusform>%Ln guillemets</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln tiret</numerusform>
            <numerusform>%Ln tirets</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln espace spéciale</numerusform>
            <numerusform>%Ln espaces spéciales</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln accolade, barre verticale ou tilde</numerusform>
            <numerusform>%Ln accolades, barres verticales ou tildes</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln signe de ponctuation</numerusform>
            <numerusform>%Ln signes de ponctuation</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln caractère invisible</numerusform>
            <numerusform>%Ln caractères invisibles</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln symbole ou émoji</numerusform>
            <numerusform>%Ln symboles ou émojis</numerusform>
        </translation>
        <extra-page>symbol</extra-page>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
        <extra-page>joined</extra-page>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
        <extra-page>series</extra-page>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
        <extra-page>andMore</extra-page>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
        <extra-page>bracketed</extra-page>
    </message>
    <message>
        <source>in an instant</source>
        <translation>en un instant</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>en %Ln seconde environ</numerusform>
            <numerusform>en %Ln secondes environ</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>en %Ln minute environ</numerusform>
            <numerusform>en %Ln minutes environ</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>en %Ln heure environ</numerusform>
            <numerusform>en %Ln heures environ</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>en %Ln jour environ</numerusform>
            <numerusform>en %Ln jours environ</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>en %Ln mois environ</numerusform>
            <numerusform>en %Ln mois environ</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>en %Ln an environ</numerusform>
            <numerusform>en %Ln ans environ</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>%Ln guillemet, tiret ou points de suspension typographique lu comme ce qu’il remplaçait</numerusform>
            <numerusform>%Ln guillemets, tirets ou points de suspension typographiques lus comme ce qu’ils remplaçaient</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>%Ln endroit où des caractères ont été perdus, marqué par %1</numerusform>
            <numerusform>%Ln endroits où des caractères ont été perdus, marqués par %1</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>%Ln caractère ajouté omis</numerusform>
            <numerusform>%Ln caractères ajoutés omis</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>%Ln caractère modifié, marqué par %1</numerusform>
            <numerusform>%Ln caractères modifiés, marqués par %1</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>%Ln espace absorbée par un saut de ligne, remise</numerusform>
            <numerusform>%Ln espaces absorbées par des sauts de ligne, remises</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>%Ln espace supprimée en bout de ligne, remise</numerusform>
            <numerusform>%Ln espaces supprimées en bout de ligne, remises</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>%Ln marque de citation de réponse omise</numerusform>
            <numerusform>%Ln marques de citation de réponse omises</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Rien n’a été chiffré&#xa0;: la clé est vide. Sans clé, n’importe qui possédant ce programme peut lire le message. Saisissez d’abord une clé.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Rien n’a été chiffré&#xa0;: aucun des caractères de la clé ne fait partie de ceux qu’utilise le chiffrement (les lettres de A à z sans accents, les chiffres, l’espace et la ponctuation courante)&#xa0;; la clé serait donc sans effet et n’importe qui possédant ce programme pourrait lire le message.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>La clé est vide&#xa0;: déchiffré comme sans clé.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Aucun des caractères de la clé ne fait partie de ceux qu’utilise le chiffrement&#xa0;: déchiffré comme sans clé.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>%Ln caractère de la clé ne fait pas partie de ceux qu’utilise le chiffrement&#xa0;; la clé fonctionne comme s’il n’y était pas.</numerusform>
            <numerusform>%Ln caractères de la clé ne font pas partie de ceux qu’utilise le chiffrement&#xa0;; la clé fonctionne comme s’ils n’y étaient pas.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Cette clé a déjà chiffré un autre message. Quiconque détient les deux textes chiffrés peut lire les deux messages. N’utilisez une clé que pour un seul message&#xa0;: faites-la varier d’une façon connue des deux côtés, par exemple en y ajoutant la date ou un numéro de message.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Ou cochez «&#xa0;Sceller&#xa0;» avant «&#xa0;Chiffrer&#xa0;»&#xa0;: un message scellé a un flux de clé à lui, si bien qu’une clé peut servir à de nombreux messages.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Quiconque détient le texte chiffré pourrait deviner cette clé %1. Une clé plus longue, faite de plusieurs mots sans rapport entre eux, est bien plus difficile à deviner.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln caractère omis, qui ne reviendra pas à l’autre bout&#xa0;: %1.</numerusform>
            <numerusform>%Ln caractères omis, qui ne reviendront pas à l’autre bout&#xa0;: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>%Ln caractère qu’aucun texte chiffré ne contient&#xa0;: %1. Il a été omis, et le reste se lit comme du texte.</numerusform>
            <numerusform>%Ln caractères qu’aucun texte chiffré ne contient&#xa0;: %1. Ils ont été omis, et le reste se lit comme du texte.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>%Ln caractère qu’aucun texte chiffré ne contient&#xa0;: %1. À partir de celui-ci, le texte est probablement altéré&#xa0;; redemandez le texte chiffré.</numerusform>
            <numerusform>%Ln caractères qu’aucun texte chiffré ne contient&#xa0;: %1. À partir du premier d’entre eux, le texte est probablement altéré&#xa0;; redemandez le texte chiffré.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>Le texte chiffré a été modifié en chemin et réparé à %Ln endroit&#xa0;: %1. Ctrl+Z dans le texte en clair redonne le déchiffrement non réparé.</numerusform>
            <numerusform>Le texte chiffré a été modifié en chemin et réparé à %Ln endroits&#xa0;: %1. Ctrl+Z dans le texte en clair redonne le déchiffrement non réparé.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Des passages du texte en clair qui ne se lisent pas comme du texte (%Ln) sont surlignés dans le texte chiffré : ce n&apos;est pas le message tel qu&apos;il a été envoyé. Redemandez le texte chiffré à partir de sa ligne %1.</numerusform>
            <numerusform>Des passages du texte en clair qui ne se lisent pas comme du texte (%Ln) sont surlignés dans le texte chiffré : ce n&apos;est pas le message tel qu&apos;il a été envoyé. Redemandez le texte chiffré à partir de sa ligne %1.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>À des endroits dont la place n&apos;est pas sûre (%Ln), un caractère a été perdu ou ajouté : les caractères à cet endroit peuvent être faux.</numerusform>
            <numerusform>À des endroits dont la place n&apos;est pas sûre (%Ln), un caractère a été perdu ou ajouté : les caractères à cet endroit peuvent être faux.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Le résultat ne se lit pas comme du texte&#xa0;: la clé n’est probablement pas celle de l’expéditeur, ou le texte chiffré ne lui est pas destiné.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Scellé, et le contrôle du sceau est bon&#xa0;: c’est exactement le message qui a été scellé avec cette clé.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>Le contrôle du sceau est bon pour le message réparé&#xa0;: c’est exactement le message qui a été scellé.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>Le contrôle du sceau échoue&#xa0;: le message a été modifié en chemin, ou la clé n’est pas celle de l’expéditeur. Il se lit comme du texte, il a donc très probablement été modifié&#xa0;: ne vous y fiez pas, et demandez-le à nouveau.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>Le contrôle du sceau échoue&#xa0;: le message a été modifié en chemin, ou la clé n’est pas celle de l’expéditeur. Il ne se lit pas comme du texte, la clé n’est donc très probablement pas celle de l’expéditeur.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>La dernière ligne du sceau, son contrôle, manque&#xa0;: le message est déchiffré, mais rien ne confirme qu’il est complet.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Cela ressemble à un message scellé dont la première ligne manque&#xa0;: sans l’indicateur de cette ligne, il ne peut pas être déchiffré.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>Il n’y avait rien à chiffrer dans la zone du texte en clair.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>Il n’y avait rien à déchiffrer dans la zone du texte chiffré.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Ctrl+Z dans la zone du texte en clair rétablit ce qu’elle contenait.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Ctrl+Z dans la zone du texte chiffré rétablit ce qu’elle contenait.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>Ce que contenait la zone du texte en clair ressemble à un texte chiffré&#xa0;: il a peut-être été collé dans la mauvaise zone.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Le verrouillage des majuscules est activé&#xa0;: une clé tapée en majuscules est une autre clé.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Chiffré, %Ln caractère</numerusform>
            <numerusform>Chiffré, %Ln caractères</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Déchiffré, %Ln caractère</numerusform>
            <numerusform>Déchiffré, %Ln caractères</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Clé affichée</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Clé masquée</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Premier caractère omis&#xa0;: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Premier caractère qu’aucun texte chiffré ne contient&#xa0;: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Premier endroit réparé&#xa0;: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln caractère remplacé par sa forme simple&#xa0;: %1.</numerusform>
            <numerusform>%Ln caractères remplacés par leurs formes simples&#xa0;: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>il dépasse %1 Mio, le maximum que ce programme accepte</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>il contient des caractères NUL, ce n’est donc pas un fichier texte (ou c’est de l’UTF-16 sans indicateur d’ordre des octets)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>il n’est ni en UTF-8 ni en UTF-16 avec indicateur d’ordre des octets</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>son UTF-16 est abîmé, coupé au milieu d’un caractère</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Masquer la clé</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Afficher la clé</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Masque de nouveau la clé&#xa0;; %1 fait de même depuis n’importe quel endroit de la fenêtre</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Affiche la clé en lettres lisibles&#xa0;; %1 fait de même depuis n’importe quel endroit de la fenêtre</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Clé, affichée</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>Clé, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Fermer l’avis (Échap)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Ils sont surlignés dans la zone&#xa0;; cliquez ici ou appuyez sur %1 pour aller au premier.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln caractère</numerusform>
            <numerusform>%Ln caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>&amp;Sceller</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Sceller</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Scelle le message&#xa0;: un indicateur neuf lui donne un flux de clé à lui, si bien qu’une clé peut servir à de nombreux messages, et un contrôle indique à l’autre bout s’il est arrivé complet. Le chiffrement simple le lit toujours, avec la clé suivie de l’indicateur comme clé.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Sans --encrypt ni --decrypt, il ouvre sa fenêtre&#xa0;; les options habituelles de Qt, comme -platform NAME, sont alors comprises.
</translation>
    </message>
    <message>
        <source>Encrypts and decrypts text with a 93-card deck keystream cipher.
%1
The key comes from --key-file, or else from a prompt on the terminal that does not echo (asked twice to encrypt); never from the command line. INPUT is UTF-8 text (or UTF-16 with its byte-order mark) of up to 16 MiB; without it, or with -, standard input is read. One key is for one message: two messages under one key can be read together.

Exit status: 0 done, 1 the input could not be read or is no text, or the output could not be written, 2 no usable key or arguments not understood, 3 decrypted, but some or all of the plaintext does not read as text (most likely not the sender&apos;s key, or damage that could not be mended); on 1 and 2 nothing is written.

Examples:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</source>
        <translation>Chiffre et déchiffre du texte avec un chiffrement par flot de clé tiré d’un jeu de 93 cartes.
%1
La clé vient de --key-file, ou sinon d’une invite sur le terminal qui n’affiche pas la saisie (demandée deux fois pour chiffrer)&#xa0;; jamais de la ligne de commande. INPUT est un texte UTF-8 (ou UTF-16 avec sa marque d’ordre des octets) d’au plus 16&#xa0;Mio&#xa0;; sans lui, ou avec -, l’entrée standard est lue. Une clé sert pour un seul message&#xa0;: deux messages chiffrés avec la même clé peuvent être lus ensemble.

Code de sortie&#xa0;: 0 terminé, 1 l’entrée n’a pas pu être lue ou n’est pas du texte, ou la sortie n’a pas pu être écrite, 2 aucune clé utilisable ou arguments non compris, 3 déchiffré, mais le texte en clair ne se lit pas, en tout ou en partie, comme du texte (sans doute pas la clé de l’expéditeur, ou un dommage qui n’a pas pu être réparé)&#xa0;; en cas de 1 ou 2, rien n’est écrit.

Exemples&#xa0;:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>Chiffre INPUT en un texte chiffré.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>Déchiffre INPUT, en réparant ce que le courriel et la messagerie ont fait au texte chiffré en chemin.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Lit la clé dans FILE (son unique saut de ligne final ne fait pas partie de la clé).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Écrit le résultat dans FILE au lieu de la sortie standard, en ne le remplaçant qu’une fois tout écrit.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>Avec --decrypt&#xa0;: aucune réparation, le déchiffrement des caractères du texte chiffré tels qu’ils sont.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>Avec --encrypt&#xa0;: écrit d’abord les lettres accentuées, les autres écritures et les signes typographiques avec les lettres simples du chiffrement («&#xa0;Chère&#xa0;» en «&#xa0;Chere&#xa0;»), pour qu’ils ne soient pas omis.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>Le texte à chiffrer ou à déchiffrer.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l’entrée standard</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>impossible d’écrire %1&#xa0;: c’est le fichier de clé</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>impossible de lire le fichier de clé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Clé&#xa0;: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Clé, à nouveau&#xa0;: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>aucune clé&#xa0;: il n’y a pas de terminal où la demander&#xa0;; donnez-la avec --key-file FILE</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>aucune clé saisie</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>les deux clés diffèrent&#xa0;; rien n’a été chiffré</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>tapez le message, puis Ctrl+Z et Entrée seuls sur une ligne pour le terminer</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>tapez le message, puis Ctrl+D seul sur une ligne pour le terminer</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>chiffrement… %1&#xa0;%</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>déchiffrement… %1&#xa0;%</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>%1 était lisible par d’autres&#xa0;; comme il contient le texte en clair, seul son propriétaire peut désormais le lire</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt et --decrypt s’excluent mutuellement</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>indiquez --encrypt ou --decrypt</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>un seul INPUT au plus</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact ne va qu’avec --decrypt</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace ne va qu’avec --encrypt</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal ne va qu’avec --encrypt&#xa0;: --decrypt reconnaît de lui-même un message scellé</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (voir %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>rien n’a été chiffré&#xa0;: la clé est vide, et sans clé n’importe qui possédant ce programme peut lire le message</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>rien n’a été chiffré&#xa0;: aucun des caractères de la clé ne fait partie de ceux qu’utilise le chiffrement (les lettres de A à z sans accents, les chiffres, l’espace et la ponctuation courante), donc n’importe qui possédant ce programme pourrait lire le message</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>avertissement&#xa0;: la clé est vide&#xa0;; déchiffré comme sans clé</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>avertissement&#xa0;: aucun des caractères de la clé ne fait partie de ceux qu’utilise le chiffrement&#xa0;; déchiffré comme sans clé</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>remarque&#xa0;: %Ln caractère de la clé ne fait pas partie de ceux qu’utilise le chiffrement&#xa0;; la clé fonctionne comme s’il n’y était pas</numerusform>
            <numerusform>remarque&#xa0;: %Ln caractères de la clé ne font pas partie de ceux qu’utilise le chiffrement&#xa0;; la clé fonctionne comme s’ils n’y étaient pas</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>avertissement&#xa0;: le fichier de clé %1 est accessible à d’autres utilisateurs (droits %2)&#xa0;; réservez-le à vous seul avec&#xa0;: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>avertissement&#xa0;: quiconque détient le texte chiffré pourrait deviner cette clé %1&#xa0;; une clé plus longue, faite de plusieurs mots sans rapport entre eux, est bien plus difficile à deviner</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>remarque&#xa0;: %Ln caractère omis, qui ne reviendra pas à l’autre bout&#xa0;: %1</numerusform>
            <numerusform>remarque&#xa0;: %Ln caractères omis, qui ne reviendront pas à l’autre bout&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>remarque&#xa0;: %Ln caractère qu’aucun texte chiffré ne contient&#xa0;: %1&#xa0;; omis, et le reste se lit comme du texte</numerusform>
            <numerusform>remarque&#xa0;: %Ln caractères qu’aucun texte chiffré ne contient&#xa0;: %1&#xa0;; omis, et le reste se lit comme du texte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>avertissement&#xa0;: %Ln caractère qu’aucun texte chiffré ne contient&#xa0;: %1&#xa0;; à partir de celui-ci, le texte est probablement altéré, redemandez donc le texte chiffré</numerusform>
            <numerusform>avertissement&#xa0;: %Ln caractères qu’aucun texte chiffré ne contient&#xa0;: %1&#xa0;; à partir du premier d’entre eux, le texte est probablement altéré, redemandez donc le texte chiffré</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>remarque&#xa0;: %Ln caractère écrit avec les lettres simples du chiffrement</numerusform>
            <numerusform>remarque&#xa0;: %Ln caractères écrits avec les lettres simples du chiffrement</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>astuce&#xa0;: --replace écrit les lettres accentuées, les autres écritures et les signes typographiques en lettres simples au lieu de les omettre</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>remarque&#xa0;: le texte chiffré a été modifié en chemin et réparé à %Ln endroit&#xa0;: %1&#xa0;; --exact donne le déchiffrement tel quel</numerusform>
            <numerusform>remarque&#xa0;: le texte chiffré a été modifié en chemin et réparé à %Ln endroits&#xa0;: %1&#xa0;; --exact donne le déchiffrement tel quel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>avertissement : le texte en clair ne se lit pas comme du texte par endroits (%Ln), caractères %1 : ce n&apos;est pas le message tel qu&apos;il a été envoyé ; redemandez le texte chiffré à partir de sa ligne %2</numerusform>
            <numerusform>avertissement : le texte en clair ne se lit pas comme du texte par endroits (%Ln), caractères %1 : ce n&apos;est pas le message tel qu&apos;il a été envoyé ; redemandez le texte chiffré à partir de sa ligne %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>note : des endroits du texte en clair peuvent être faux (%Ln), caractères %1 : un caractère y a été perdu ou ajouté et sa place n&apos;est pas sûre</numerusform>
            <numerusform>note : des endroits du texte en clair peuvent être faux (%Ln), caractères %1 : un caractère y a été perdu ou ajouté et sa place n&apos;est pas sûre</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>avertissement&#xa0;: le texte en clair ressemble à des caractères aléatoires, et aucune réparation n’y a remédié&#xa0;: très probablement, ce n’est pas la clé avec laquelle le message a été chiffré</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>avertissement&#xa0;: le texte en clair ressemble à des caractères aléatoires&#xa0;: très probablement, ce n’est pas la clé avec laquelle le message a été chiffré, ou le texte chiffré a été modifié en chemin (omettez --exact pour le faire réparer)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>Avec --encrypt&#xa0;: scelle le message. Un indicateur neuf lui donne un flux de clé à lui, si bien qu’une clé peut servir à de nombreux messages, et un contrôle indique à l’autre bout s’il est arrivé complet. Le chiffrement simple le lit toujours&#xa0;: la clé suivie de l’indicateur, comme clé des lignes entre la première et la dernière.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>--decrypt reconnaît de lui-même un message scellé. Code de sortie 3&#xa0;: son contrôle échoue, ou sa première ou sa dernière ligne manque&#xa0;; le texte en clair est écrit malgré tout.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>remarque&#xa0;: l’entrée ne contient rien à chiffrer&#xa0;; le texte chiffré est vide</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>remarque&#xa0;: l’entrée ne contient rien à déchiffrer&#xa0;; le texte en clair est vide</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>C&amp;lé&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>&amp;Texte en clair&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>Texte chi&amp;ffré&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Chiffrer</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Déchiffrer</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – programme de chiffrement Solitaire</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Texte en clair</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Texte chiffré</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>&amp;Remplacer et chiffrer à nouveau</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>Le dé&amp;placer vers le texte chiffré et déchiffrer</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Ils sont marqués dans la zone&#xa0;; cliquez ici, ou appuyez sur Entrée ici ou sur %1 n’importe où, pour aller au premier.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Cette page n’estime pas en combien de temps une clé pourrait être devinée&#xa0;: utilisez plusieurs mots sans rapport entre eux.</translation>
    </message>
</context>
</TS>
