<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BoxFiles</name>
    <message>
        <source>&amp;Open a Text File...</source>
        <translation>Metin dosyası &amp;aç…</translation>
    </message>
    <message>
        <source>&amp;Save to a File...</source>
        <translation>Dosyaya kay&amp;det…</translation>
    </message>
    <message numerus="yes">
        <source>Drop one file at a time: %Ln files were dropped, and none was opened.</source>
        <translation>
            <numerusform>Her seferinde tek bir dosya bırakın: %Ln dosya bırakıldı ve hiçbiri açılmadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a Text File as the Plaintext</source>
        <translation>Metin dosyasını açık metin olarak aç</translation>
    </message>
    <message>
        <source>Open a Text File as the Cyphertext</source>
        <translation>Metin dosyasını şifreli metin olarak aç</translation>
    </message>
    <message>
        <source>Save the Plaintext, Not Encrypted</source>
        <translation>Açık metni şifrelemeden kaydet</translation>
    </message>
    <message>
        <source>Save the Cyphertext</source>
        <translation>Şifreli metni kaydet</translation>
    </message>
    <message>
        <source>plaintext.txt</source>
        <translation>acik-metin.txt</translation>
    </message>
    <message>
        <source>cyphertext.txt</source>
        <translation>sifreli-metin.txt</translation>
    </message>
    <message>
        <source>%1 was not opened: it is a folder, not a file.</source>
        <translation>%1 açılmadı: Bu bir klasör, dosya değil.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2.</source>
        <translation>%1 açılmadı: %2.</translation>
    </message>
    <message>
        <source>The plaintext was saved to %1 as it stands, not encrypted: whoever can read the file can read the message.</source>
        <translation>Açık metin olduğu gibi, şifrelenmeden %1 dosyasına kaydedildi: Dosyayı okuyabilen herkes mesajı okuyabilir.</translation>
    </message>
    <message>
        <source>The cyphertext was saved to %1.</source>
        <translation>Şifreli metin %1 dosyasına kaydedildi.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. The file that was there is as it was.</source>
        <translation>%1 kaydedilmedi: %2. Orada olan dosya olduğu gibi duruyor.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2.</source>
        <translation>%1 kaydedilmedi: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened: it is no regular file but a device, a FIFO or a socket, which a box does not read.</source>
        <translation>%1 açılmadı: Bu sıradan bir dosya değil; bir aygıt, FIFO ya da soket ve bir metin kutusu bunları okumaz.</translation>
    </message>
    <message>
        <source>Others could read %1 before; it is now readable by you alone.</source>
        <translation>%1 dosyasını daha önce başkaları okuyabiliyordu; artık yalnızca siz okuyabilirsiniz.</translation>
    </message>
    <message>
        <source>The key is never read from a file nor saved to one, where it would outlive the window: type it, or paste it.</source>
        <translation>Anahtar hiçbir zaman bir dosyadan okunmaz ya da bir dosyaya kaydedilmez, çünkü orada pencereden sonra da kalırdı: yazın ya da yapıştırın.</translation>
    </message>
    <message>
        <source>Texts and cyphertexts (*.txt *.cyphertext);;All files (*)</source>
        <translation>Metinler ve şifreli metinler (*.txt *.cyphertext);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>%1 was not opened: %2. Save it as UTF-8 and open it again.</source>
        <translation>%1 açılmadı: %2. UTF-8 olarak kaydedip yeniden açın.</translation>
    </message>
</context>
<context>
    <name>CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock açık</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>no space left on the device</source>
        <translation>aygıtta yer kalmadı</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>disk kotası doldu</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin verilmedi</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>dosya sistemi salt okunur</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>böyle bir dosya ya da klasör yok</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>yolun bir kısmı klasör değil</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>input/output error on the device</source>
        <translation>aygıtta giriş/çıkış hatası</translation>
    </message>
    <message>
        <source>the file would be larger than the file system allows</source>
        <translation>dosya, dosya sisteminin izin verdiğinden büyük olurdu</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>ondan okuyan bir program yok</translation>
    </message>
    <message>
        <source>the program reading from it has ended</source>
        <translation>ondan okuyan program sona erdi</translation>
    </message>
    <message>
        <source>it was replaced by another kind of file while it was written</source>
        <translation>yazılırken başka türden bir dosyayla değiştirildi</translation>
    </message>
    <message>
        <source>it was closed when the program started</source>
        <translation>program başladığında kapalıydı</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln satır sonu</numerusform>
        </translation>
        <extra-page>lineBreak</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln sekme</numerusform>
        </translation>
        <extra-page>tab</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln accented or special letter(s)</source>
        <translation>
            <numerusform>%Ln aksanlı ya da özel harf</numerusform>
        </translation>
        <extra-page>accentedLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln letter(s) of other scripts</source>
        <translation>
            <numerusform>başka yazı sistemlerinden %Ln harf</numerusform>
        </translation>
        <extra-page>otherLetter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln quotation mark(s)</source>
        <translation>
            <numerusform>%Ln tırnak işareti</numerusform>
        </translation>
        <extra-page>quotationMark</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln dash(es)</source>
        <translation>
            <numerusform>%Ln tire</numerusform>
        </translation>
        <extra-page>dash</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln special space(s)</source>
        <translation>
            <numerusform>%Ln özel boşluk</numerusform>
        </translation>
        <extra-page>space</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln brace(s), bar(s) or tilde(s)</source>
        <translation>
            <numerusform>%Ln süslü parantez, dikey çizgi veya tilde</numerusform>
        </translation>
        <extra-page>asciiSymbol</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln punctuation mark(s)</source>
        <translation>
            <numerusform>%Ln noktalama işareti</numerusform>
        </translation>
        <extra-page>punctuation</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln invisible character(s)</source>
        <translation>
            <numerusform>%Ln görünmez karakter</numerusform>
        </translation>
        <extra-page>control</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) or emoji</source>
        <translation>
            <numerusform>%Ln simge veya emoji</numerusform>
        </translation>
        <extra-page>symbol</extra-page>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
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
            <numerusform>ve %Ln tane daha</numerusform>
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
        <translation>bir anda</translation>
        <extra-page>instant</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln second(s)</source>
        <translation>
            <numerusform>yaklaşık %Ln saniyede</numerusform>
        </translation>
        <extra-page>seconds</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln minute(s)</source>
        <translation>
            <numerusform>yaklaşık %Ln dakikada</numerusform>
        </translation>
        <extra-page>minutes</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln hour(s)</source>
        <translation>
            <numerusform>yaklaşık %Ln saatte</numerusform>
        </translation>
        <extra-page>hours</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln day(s)</source>
        <translation>
            <numerusform>yaklaşık %Ln günde</numerusform>
        </translation>
        <extra-page>days</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln month(s)</source>
        <translation>
            <numerusform>yaklaşık %Ln ayda</numerusform>
        </translation>
        <extra-page>months</extra-page>
    </message>
    <message numerus="yes">
        <source>in about %Ln year(s)</source>
        <translation>
            <numerusform>yaklaşık %Ln yılda</numerusform>
        </translation>
        <extra-page>years</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln typographic quote, dash or ellipsis read as what it replaced</source>
        <translation>
            <numerusform>yerini aldığı karakter olarak okunan %Ln tipografik tırnak, tire veya üç nokta</numerusform>
        </translation>
        <extra-page>typographic</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln place(s) where characters were lost, shown as %1</source>
        <translation>
            <numerusform>karakterlerin kaybolduğu %Ln yer, %1 olarak gösterildi</numerusform>
        </translation>
        <extra-page>lostCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln added character(s) left out</source>
        <translation>
            <numerusform>eklenmiş %Ln karakter çıkarıldı</numerusform>
        </translation>
        <extra-page>extraCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln changed character(s), shown as %1</source>
        <translation>
            <numerusform>değiştirilmiş %Ln karakter, %1 olarak gösterildi</numerusform>
        </translation>
        <extra-page>changedCharacter</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln space(s) that a line break took put back</source>
        <translation>
            <numerusform>satır sonunun yuttuğu %Ln boşluk geri kondu</numerusform>
        </translation>
        <extra-page>wrappedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln trimmed space(s) put back</source>
        <translation>
            <numerusform>kırpılmış %Ln boşluk geri kondu</numerusform>
        </translation>
        <extra-page>trimmedSpace</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln reply quote mark(s) left out</source>
        <translation>
            <numerusform>%Ln yanıt alıntı işareti çıkarıldı</numerusform>
        </translation>
        <extra-page>replyQuote</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: the key is empty. Without a key, anyone with this program can read the message. Type a key first.</source>
        <translation>Hiçbir şey şifrelenmedi: Anahtar boş. Anahtar olmadan bu programa sahip herkes mesajı okuyabilir. Önce bir anahtar yazın.</translation>
        <extra-page>keyEmpty</extra-page>
    </message>
    <message>
        <source>Nothing was encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so it would key nothing and anyone with this program could read the message.</source>
        <translation>Hiçbir şey şifrelenmedi: Anahtarın karakterlerinden hiçbiri şifrenin kullandığı karakterlerden değil (aksansız A’dan z’ye harfler, rakamlar, boşluk ve olağan noktalama işaretleri). Bu yüzden anahtar hiçbir etki yaratmaz ve bu programa sahip herkes mesajı okuyabilir.</translation>
        <extra-page>keyUnusable</extra-page>
    </message>
    <message>
        <source>The key is empty: decrypted as if with no key.</source>
        <translation>Anahtar boş: Şifre, anahtar yokmuş gibi çözüldü.</translation>
        <extra-page>keyEmptyOnDecrypt</extra-page>
    </message>
    <message>
        <source>None of the key&apos;s characters is one the cipher uses: decrypted as if with no key.</source>
        <translation>Anahtarın karakterlerinden hiçbiri şifrenin kullandığı karakterlerden değil: Şifre, anahtar yokmuş gibi çözüldü.</translation>
        <extra-page>keyUnusableOnDecrypt</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there.</source>
        <translation>
            <numerusform>Anahtarın %Ln karakteri şifrenin kullandığı karakterlerden değil; anahtar, bu karakterler yokmuş gibi çalışır.</numerusform>
        </translation>
        <extra-page>keyUnused</extra-page>
    </message>
    <message>
        <source>This key has already encrypted a different message. Anyone who holds both cyphertexts can read both messages. Use a key for one message only: vary it in a way both sides know, for example by adding the date or a message number.</source>
        <translation>Bu anahtar daha önce başka bir mesajı şifreledi. Her iki şifreli metne sahip olan herkes iki mesajı da okuyabilir. Bir anahtarı yalnızca tek bir mesaj için kullanın: Onu iki tarafın da bildiği bir şekilde değiştirin, örneğin tarih ya da mesaj numarası ekleyerek.</translation>
        <extra-page>keyReused</extra-page>
    </message>
    <message>
        <source>Or tick Seal before Encrypt: a sealed message has a keystream of its own, so one key can serve many messages.</source>
        <translation>Ya da Şifrele&apos;den önce Mühürle&apos;yi işaretleyin: mühürlü bir mesajın kendine ait bir anahtar akışı vardır; böylece tek bir anahtar birçok mesaja hizmet edebilir.</translation>
        <extra-page>sealCure</extra-page>
    </message>
    <message>
        <source>This key could be guessed %1 by someone who holds the cyphertext. A longer key of several unrelated words is far harder to guess.</source>
        <translation>Şifreli metne sahip biri bu anahtarı %1 tahmin edebilir. Birbiriyle ilgisiz birkaç sözcükten oluşan daha uzun bir anahtarı tahmin etmek çok daha zordur.</translation>
        <extra-page>keyGuessable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) left out, which will not come back at the other end: %1.</source>
        <translation>
            <numerusform>%Ln karakter çıkarıldı; bunlar karşı tarafa ulaşmayacak: %1.</numerusform>
        </translation>
        <extra-page>leftOut</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. They were left out, and the rest reads as text.</source>
        <translation>
            <numerusform>Hiçbir şifreli metinde bulunmayan %Ln karakter var: %1. Bunlar çıkarıldı ve geri kalanı metin gibi okunuyor.</numerusform>
        </translation>
        <extra-page>foreignReadable</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) that no cyphertext holds: %1. From the first of them on, the text is probably garbled; ask for the cyphertext again.</source>
        <translation>
            <numerusform>Hiçbir şifreli metinde bulunmayan %Ln karakter var: %1. Bunların ilkinden itibaren metin büyük olasılıkla bozuk; şifreli metni yeniden isteyin.</numerusform>
        </translation>
        <extra-page>foreignGarbled</extra-page>
    </message>
    <message numerus="yes">
        <source>The cyphertext was changed on the way and has been mended in %Ln place(s): %1. Ctrl+Z in the plaintext gives the decryption unmended.</source>
        <translation>
            <numerusform>Şifreli metin yolda değiştirilmiş ve %Ln yerde onarıldı: %1. Açık metinde Ctrl+Z, şifre çözümünü onarılmamış hâliyle verir.</numerusform>
        </translation>
        <extra-page>mended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln stretch(es) of the plaintext do not read as text and are highlighted in the cyphertext: they are not the message as sent. Ask for the cyphertext again from its line %1 on.</source>
        <translation>
            <numerusform>Düz metnin metin gibi okunmayan bölümleri (%Ln) şifreli metinde vurgulandı: bunlar gönderildiği hâliyle ileti değildir. Şifreli metni %1. satırından itibaren yeniden isteyin.</numerusform>
        </translation>
        <extra-page>unreadable</extra-page>
    </message>
    <message numerus="yes">
        <source>In %Ln place(s) a character was lost or added where its place is not certain: the characters there may be wrong.</source>
        <translation>
            <numerusform>Yeri kesin olmayan yerlerde (%Ln) bir karakter kayboldu ya da eklendi: oradaki karakterler yanlış olabilir.</numerusform>
        </translation>
        <extra-page>uncertain</extra-page>
    </message>
    <message>
        <source>The result does not read as text: most likely the key is not the sender&apos;s, or the cyphertext is not meant for it.</source>
        <translation>Sonuç metin gibi okunmuyor: Büyük olasılıkla anahtar gönderenin anahtarı değil ya da şifreli metin bu anahtar için değil.</translation>
        <extra-page>noise</extra-page>
    </message>
    <message>
        <source>Sealed, and the seal&apos;s check holds: this is exactly the message that was sealed with this key.</source>
        <translation>Mühürlü ve mührün denetim kodu tutuyor: bu, tam olarak bu anahtarla mühürlenen mesajdır.</translation>
        <extra-page>sealWhole</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check holds for the mended message: it is exactly the message that was sealed.</source>
        <translation>Mührün denetim kodu onarılan mesaj için tutuyor: bu, tam olarak mühürlenen mesajdır.</translation>
        <extra-page>sealMended</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It reads as text, so most likely it was changed: do not trust it, and ask for it again.</source>
        <translation>Mührün denetim kodu tutmuyor: mesaj yolda değiştirilmiş ya da anahtar gönderenin anahtarı değil. Metin gibi okunuyor, yani büyük olasılıkla değiştirilmiş: ona güvenmeyin ve yeniden gönderilmesini isteyin.</translation>
        <extra-page>sealBrokenText</extra-page>
    </message>
    <message>
        <source>The seal&apos;s check does not hold: the message was changed on the way, or the key is not the sender&apos;s. It does not read as text, so most likely the key is not the sender&apos;s.</source>
        <translation>Mührün denetim kodu tutmuyor: mesaj yolda değiştirilmiş ya da anahtar gönderenin anahtarı değil. Metin gibi okunmuyor, yani büyük olasılıkla anahtar gönderenin anahtarı değil.</translation>
        <extra-page>sealBrokenNoise</extra-page>
    </message>
    <message>
        <source>The seal&apos;s last line, its check, is missing: the message is decrypted, but nothing confirms that it is whole.</source>
        <translation>Mührün son satırı, yani denetim kodu eksik: mesajın şifresi çözüldü, ancak eksiksiz olduğunu hiçbir şey doğrulamıyor.</translation>
        <extra-page>sealCheckLost</extra-page>
    </message>
    <message>
        <source>This looks like a sealed message whose first line is missing: without the indicator on that line it cannot be decrypted.</source>
        <translation>Bu, ilk satırı eksik mühürlü bir mesaja benziyor: o satırdaki gösterge olmadan şifresi çözülemez.</translation>
        <extra-page>sealFirstLineLost</extra-page>
    </message>
    <message>
        <source>There was nothing to encrypt in the plaintext box.</source>
        <translation>Açık metin kutusunda şifrelenecek bir şey yoktu.</translation>
        <extra-page>nothingToEncrypt</extra-page>
    </message>
    <message>
        <source>There was nothing to decrypt in the cyphertext box.</source>
        <translation>Şifreli metin kutusunda çözülecek bir şey yoktu.</translation>
        <extra-page>nothingToDecrypt</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the plaintext box brings back what it held.</source>
        <translation>Açık metin kutusunda Ctrl+Z, kutunun içindekini geri getirir.</translation>
        <extra-page>plaintextUndo</extra-page>
    </message>
    <message>
        <source>Ctrl+Z in the cyphertext box brings back what it held.</source>
        <translation>Şifreli metin kutusunda Ctrl+Z, kutunun içindekini geri getirir.</translation>
        <extra-page>cyphertextUndo</extra-page>
    </message>
    <message>
        <source>What the plaintext box held looks like a cyphertext: perhaps it was pasted into the wrong box.</source>
        <translation>Açık metin kutusundaki metin şifreli bir metne benziyor: belki yanlış kutuya yapıştırıldı.</translation>
        <extra-page>cyphertextInPlaintextBox</extra-page>
    </message>
    <message>
        <source>Caps Lock is on: a key typed in capitals is another key.</source>
        <translation>Caps Lock açık: büyük harflerle yazılmış bir anahtar başka bir anahtardır.</translation>
        <extra-page>capsLockOn</extra-page>
    </message>
    <message numerus="yes">
        <source>Encrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Şifrelendi, %Ln karakter</numerusform>
        </translation>
        <extra-page>encrypted</extra-page>
    </message>
    <message numerus="yes">
        <source>Decrypted, %Ln character(s)</source>
        <translation>
            <numerusform>Şifre çözüldü, %Ln karakter</numerusform>
        </translation>
        <extra-page>decrypted</extra-page>
    </message>
    <message>
        <source>Key shown</source>
        <translation>Anahtar görünür</translation>
        <extra-page>keyShown</extra-page>
    </message>
    <message>
        <source>Key hidden</source>
        <translation>Anahtar gizlendi</translation>
        <extra-page>keyHidden</extra-page>
    </message>
    <message>
        <source>First character left out: %1</source>
        <translation>Çıkarılan ilk karakter: %1</translation>
        <extra-page>firstLeftOut</extra-page>
    </message>
    <message>
        <source>First character that no cyphertext holds: %1</source>
        <translation>Hiçbir şifreli metinde bulunmayan ilk karakter: %1</translation>
        <extra-page>firstForeign</extra-page>
    </message>
    <message>
        <source>First place mended: %1</source>
        <translation>Onarılan ilk yer: %1</translation>
        <extra-page>firstMended</extra-page>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) replaced by plain forms: %1.</source>
        <translation>
            <numerusform>%Ln karakter sade biçimiyle değiştirildi: %1.</numerusform>
        </translation>
        <extra-page>replaced</extra-page>
    </message>
    <message>
        <source>it is larger than %1 MiB, the most this program takes</source>
        <translation>%1 MiB’den büyük; bu programın kabul ettiği en büyük boyutu aşıyor</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it holds NUL characters, so it is no text file (or it is UTF-16 without its byte-order mark)</source>
        <translation>NUL karakterleri içeriyor, yani bir metin dosyası değil (ya da bayt sırası işareti olmayan UTF-16)</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>it is in neither UTF-8 nor UTF-16 with a byte-order mark</source>
        <translation>Ne UTF-8 ne de bayt sırası işaretli UTF-16</translation>
        <extra-page>-</extra-page>
    </message>
    <message>
        <source>its UTF-16 is broken, cut off in mid-character</source>
        <translation>UTF-16 kodlaması bozuk, bir karakterin ortasında kesilmiş</translation>
        <extra-page>-</extra-page>
    </message>
</context>
<context>
    <name>MaskedKey</name>
    <message>
        <source>Hide the key</source>
        <translation>Anahtarı gizle</translation>
    </message>
    <message>
        <source>Show the key</source>
        <translation>Anahtarı göster</translation>
    </message>
    <message>
        <source>Masks the key again; %1 does the same from anywhere in the window</source>
        <translation>Anahtarı yeniden gizler; %1 pencerenin her yerinden aynısını yapar</translation>
    </message>
    <message>
        <source>Shows the key in clear; %1 does the same from anywhere in the window</source>
        <translation>Anahtarı okunur biçimde gösterir; %1 pencerenin her yerinden aynısını yapar</translation>
    </message>
    <message>
        <source>Key, shown</source>
        <translation>Anahtar, görünür</translation>
    </message>
    <message>
        <source>Key, %1</source>
        <translation>Anahtar, %1</translation>
    </message>
</context>
<context>
    <name>NoticeBanner</name>
    <message>
        <source>Close the notice (Esc)</source>
        <translation>Bildirimi kapat (Esc)</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>They are highlighted in the box; click here or press %1 to go to the first.</source>
        <translation>Bunlar kutuda vurgulandı; ilkine gitmek için buraya tıklayın veya %1 tuşuna basın.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s)</source>
        <translation>
            <numerusform>%Ln karakter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Arguments:</source>
        <translation>Bağımsız değişkenler:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
</context>
<context>
    <name>SealBox</name>
    <message>
        <source>&amp;Seal</source>
        <translation>Mü&amp;hürle</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Mühürle</translation>
    </message>
    <message>
        <source>Seals the message: a fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it, with the key followed by the indicator as the key.</source>
        <translation>Mesajı mühürler: yeni bir gösterge ona kendine ait bir anahtar akışı verir; böylece tek bir anahtar birçok mesaja hizmet edebilir ve bir denetim kodu karşı tarafta mesajın eksiksiz gelip gelmediğini söyler. Düz şifre de onu okur: anahtar olarak, arkasına gösterge eklenmiş anahtar kullanılır.</translation>
    </message>
</context>
<context>
    <name>TerminalNotices</name>
    <message>
        <source>With neither --encrypt nor --decrypt it opens its window; the standard Qt options, such as -platform NAME, are understood then.
</source>
        <translation>Ne --encrypt ne de --decrypt verilirse penceresini açar; o zaman -platform NAME gibi olağan Qt seçenekleri de anlaşılır.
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
        <translation>Metni 93 kartlık bir desteden elde edilen anahtar akışlı bir şifreyle şifreler ve şifresini çözer.
%1
Anahtar --key-file ile verilir, yoksa terminalde yazılanı göstermeyen bir istemle sorulur (şifrelerken iki kez); asla komut satırından alınmaz. INPUT, en fazla 16 MiB büyüklüğünde UTF-8 metindir (ya da bayt sırası işaretli UTF-16); verilmezse ya da - verilirse standart girdi okunur. Bir anahtar tek bir mesaj içindir: aynı anahtarla şifrelenmiş iki mesaj birlikte okunabilir.

Çıkış durumu: 0 tamam, 1 girdi okunamadı ya da metin değil veya çıktı yazılamadı, 2 kullanılabilir anahtar yok ya da argümanlar anlaşılmadı, 3 şifre çözüldü, ancak açık metnin tamamı ya da bir kısmı metin gibi okunmuyor (büyük olasılıkla gönderenin anahtarı değil ya da onarılamayan bir hasar); 1 ve 2 durumunda hiçbir şey yazılmaz.

Örnekler:
  %2 --encrypt --key-file key.txt --output letter.cyphertext letter.txt
  printf &apos;Meet me at noon&apos; | %2 -e -k key.txt | %2 -d -k key.txt</translation>
    </message>
    <message>
        <source>Encrypts INPUT into a cyphertext.</source>
        <translation>INPUT&apos;u şifreli metne şifreler.</translation>
    </message>
    <message>
        <source>Decrypts INPUT, mending what mail and chat did to the cyphertext on the way.</source>
        <translation>INPUT&apos;un şifresini çözer; e-postanın ve sohbetin yolda şifreli metne yaptıklarını onarır.</translation>
    </message>
    <message>
        <source>Reads the key from FILE (its one trailing line break is not part of the key).</source>
        <translation>Anahtarı FILE&apos;dan okur (sondaki tek satır sonu anahtara dahil değildir).</translation>
    </message>
    <message>
        <source>Writes the result to FILE, replacing it only once all is written, instead of to standard output.</source>
        <translation>Sonucu standart çıktı yerine FILE&apos;a yazar; dosyayı ancak her şey yazıldığında değiştirir.</translation>
    </message>
    <message>
        <source>With --decrypt: no mending, the decryption of the cyphertext&apos;s characters as they stand.</source>
        <translation>--decrypt ile: onarım yok, şifreli metnin karakterlerinin olduğu gibi şifre çözümü.</translation>
    </message>
    <message>
        <source>With --encrypt: writes letters with accents, other scripts and typographic marks in the cipher&apos;s plain letters first (&quot;Chère&quot; as &quot;Chere&quot;), so that they are not left out.</source>
        <translation>--encrypt ile: aksanlı harfleri, başka yazı sistemlerini ve tipografik işaretleri önce şifrenin yalın harfleriyle yazar (“Chère” yerine “Chere”), böylece çıkarılmazlar.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Sürümü gösterir.</translation>
    </message>
    <message>
        <source>The text to encrypt or decrypt.</source>
        <translation>Şifrelenecek ya da şifresi çözülecek metin.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standart girdi</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standart çıktı</translation>
    </message>
    <message>
        <source>cannot write %1: it is the key file</source>
        <translation>%1 yazılamıyor: Bu, anahtar dosyası</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>cannot read the key file %1: %2</source>
        <translation>anahtar dosyası %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>Key: </source>
        <translation>Anahtar: </translation>
    </message>
    <message>
        <source>Key again: </source>
        <translation>Anahtar tekrar: </translation>
    </message>
    <message>
        <source>no key: there is no terminal to ask for it on; give it with --key-file FILE</source>
        <translation>anahtar yok: sorulabileceği bir terminal yok; --key-file FILE ile verin</translation>
    </message>
    <message>
        <source>no key given</source>
        <translation>anahtar girilmedi</translation>
    </message>
    <message>
        <source>the two keys differ; nothing encrypted</source>
        <translation>iki anahtar farklı; hiçbir şey şifrelenmedi</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+Z and Enter on a line of its own to end it</source>
        <translation>mesajı yazın, bitirmek için ayrı bir satırda Ctrl+Z ve Enter&apos;a basın</translation>
    </message>
    <message>
        <source>type the message, then Ctrl+D on a line of its own to end it</source>
        <translation>mesajı yazın, bitirmek için ayrı bir satırda Ctrl+D&apos;ye basın</translation>
    </message>
    <message>
        <source>encrypting… %1%</source>
        <translation>şifreleniyor… %%1</translation>
    </message>
    <message>
        <source>decrypting… %1%</source>
        <translation>şifre çözülüyor… %%1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>%1 could be read by others; holding the plaintext, it is now readable by its owner alone</source>
        <translation>%1 dosyasını başkaları okuyabiliyordu; açık metni içerdiği için artık yalnızca sahibi okuyabilir</translation>
    </message>
    <message>
        <source>--encrypt and --decrypt exclude each other</source>
        <translation>--encrypt ve --decrypt birbirini dışlar</translation>
    </message>
    <message>
        <source>say --encrypt or --decrypt</source>
        <translation>--encrypt ya da --decrypt belirtin</translation>
    </message>
    <message>
        <source>one INPUT at most</source>
        <translation>en fazla bir INPUT</translation>
    </message>
    <message>
        <source>--exact goes with --decrypt only</source>
        <translation>--exact yalnızca --decrypt ile kullanılır</translation>
    </message>
    <message>
        <source>--replace goes with --encrypt only</source>
        <translation>--replace yalnızca --encrypt ile kullanılır</translation>
    </message>
    <message>
        <source>--seal goes with --encrypt only: a sealed message is recognised on --decrypt by itself</source>
        <translation>--seal yalnızca --encrypt ile kullanılır: mühürlü bir mesajı --decrypt kendiliğinden tanır</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (bkz. %2 --help)</translation>
    </message>
    <message>
        <source>nothing encrypted: the key is empty, and without a key anyone with this program can read the message</source>
        <translation>hiçbir şey şifrelenmedi: anahtar boş ve anahtar olmadan bu programa sahip herkes mesajı okuyabilir</translation>
    </message>
    <message>
        <source>nothing encrypted: none of the key&apos;s characters is one the cipher uses (the letters A to z without accents, the digits, the space and the usual punctuation), so anyone with this program could read the message</source>
        <translation>hiçbir şey şifrelenmedi: anahtarın karakterlerinden hiçbiri şifrenin kullandıklarından değil (aksansız A&apos;dan z&apos;ye harfler, rakamlar, boşluk ve olağan noktalama işaretleri), bu yüzden bu programa sahip herkes mesajı okuyabilirdi</translation>
    </message>
    <message>
        <source>warning: the key is empty; decrypted as if with no key</source>
        <translation>uyarı: anahtar boş; şifre anahtarsızmış gibi çözüldü</translation>
    </message>
    <message>
        <source>warning: none of the key&apos;s characters is one the cipher uses; decrypted as if with no key</source>
        <translation>uyarı: anahtarın karakterlerinden hiçbiri şifrenin kullandıklarından değil; şifre anahtarsızmış gibi çözüldü</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln of the key&apos;s characters is not one the cipher uses; the key works as if it were not there</source>
        <translation>
            <numerusform>not: anahtarın %Ln karakteri şifrenin kullandıklarından değil; anahtar, bu karakterler yokmuş gibi çalışır</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the key file %1 is open to other users (permissions %2); make it yours alone with: chmod 600 %1</source>
        <translation>uyarı: anahtar dosyası %1 başka kullanıcılara açık (izinler %2); yalnızca size ait olması için: chmod 600 %1</translation>
    </message>
    <message>
        <source>warning: this key could be guessed %1 by someone who holds the cyphertext; a longer key of several unrelated words is far harder to guess</source>
        <translation>uyarı: şifreli metne sahip biri bu anahtarı %1 tahmin edebilir; birbiriyle ilgisiz birkaç sözcükten oluşan daha uzun bir anahtarı tahmin etmek çok daha zordur</translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) left out, which will not come back at the other end: %1</source>
        <translation>
            <numerusform>not: öbür uçta geri gelmeyecek %Ln karakter çıkarıldı: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) that no cyphertext holds: %1; left out, and the rest reads as text</source>
        <translation>
            <numerusform>not: hiçbir şifreli metinde bulunmayan %Ln karakter: %1; çıkarıldı ve geri kalanı metin gibi okunuyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %Ln character(s) that no cyphertext holds: %1; from the first of them on, the text is probably garbled, so ask for the cyphertext again</source>
        <translation>
            <numerusform>uyarı: hiçbir şifreli metinde bulunmayan %Ln karakter: %1; ilkinden itibaren metin büyük olasılıkla bozuk, şifreli metni yeniden isteyin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln character(s) written in the cipher&apos;s plain letters</source>
        <translation>
            <numerusform>not: %Ln karakter şifrenin yalın harfleriyle yazıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>hint: --replace writes letters with accents, other scripts and typographic marks in plain letters instead of leaving them out</source>
        <translation>ipucu: --replace aksanlı harfleri, başka yazı sistemlerini ve tipografik işaretleri çıkarmak yerine yalın harflerle yazar</translation>
    </message>
    <message numerus="yes">
        <source>note: the cyphertext was changed on the way and has been mended in %Ln place(s): %1; --exact gives the decryption as it stands</source>
        <translation>
            <numerusform>not: şifreli metin yolda değiştirilmiş ve %Ln yerde onarıldı: %1; --exact şifre çözümünü olduğu gibi verir</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1-%2</translation>
    </message>
    <message numerus="yes">
        <source>warning: the plaintext does not read as text at %Ln stretch(es), characters %1: they are not the message as sent, so ask for the cyphertext again from its line %2 on</source>
        <translation>
            <numerusform>uyarı: düz metin bazı bölümlerde metin gibi okunmuyor (%Ln), karakterler %1: bunlar gönderildiği hâliyle ileti değildir; şifreli metni %2. satırından itibaren yeniden isteyin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>note: %Ln place(s) of the plaintext may be wrong, characters %1: a character was lost or added there and its place is not certain</source>
        <translation>
            <numerusform>not: düz metnin bazı yerleri yanlış olabilir (%Ln), karakterler %1: orada bir karakter kayboldu ya da eklendi ve yeri kesin değil</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters, and no mending helped: most likely this is not the key the message was encrypted with</source>
        <translation>uyarı: açık metin rastgele karakterler gibi görünüyor ve hiçbir onarım işe yaramadı: büyük olasılıkla bu, mesajın şifrelendiği anahtar değil</translation>
    </message>
    <message>
        <source>warning: the plaintext reads as random characters: most likely this is not the key the message was encrypted with, or the cyphertext was changed on the way (leave out --exact to have it mended)</source>
        <translation>uyarı: açık metin rastgele karakterler gibi görünüyor: büyük olasılıkla bu, mesajın şifrelendiği anahtar değil ya da şifreli metin yolda değiştirildi (onarılması için --exact&apos;i çıkarın)</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>not: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>uyarı: %1</translation>
    </message>
    <message>
        <source>With --encrypt: seals the message. A fresh indicator gives it a keystream of its own, so one key can serve many messages, and a check tells at the other end whether it arrived whole. The plain cipher still reads it: the key followed by the indicator, as the key of the lines between the first and the last.</source>
        <translation>--encrypt ile: mesajı mühürler. Yeni bir gösterge ona kendine ait bir anahtar akışı verir; böylece tek bir anahtar birçok mesaja hizmet edebilir ve bir denetim kodu karşı tarafta mesajın eksiksiz gelip gelmediğini söyler. Düz şifre onu yine okur: anahtar ve ardından gösterge, ilk ile son satır arasındaki satırların anahtarı olarak.</translation>
    </message>
    <message>
        <source>A sealed message is recognised on --decrypt by itself. Exit status 3: its check does not hold, or its first or last line is missing; the plaintext is written all the same.</source>
        <translation>Mühürlü bir mesajı --decrypt kendiliğinden tanır. Çıkış durumu 3: denetim kodu tutmuyor ya da ilk veya son satırı eksik; açık metin yine de yazılır.</translation>
    </message>
    <message>
        <source>note: the input holds nothing to encrypt; the cyphertext is empty</source>
        <translation>not: girdide şifrelenecek bir şey yok; şifreli metin boş</translation>
    </message>
    <message>
        <source>note: the input holds nothing to decrypt; the plaintext is empty</source>
        <translation>not: girdide çözülecek bir şey yok; açık metin boş</translation>
    </message>
</context>
<context>
    <name>frmVeldramo</name>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Anahtar:</translation>
    </message>
    <message>
        <source>&amp;Plaintext:</source>
        <translation>Açı&amp;k metin:</translation>
    </message>
    <message>
        <source>&amp;Cyphertext:</source>
        <translation>Şifreli &amp;metin:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Şifrele</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>Şifreyi &amp;çöz</translation>
    </message>
    <message>
        <source>Veldramo Solitaire Encryption Program</source>
        <translation>Veldramo – Solitaire şifreleme programı</translation>
    </message>
    <message>
        <source>Plaintext</source>
        <translation>Açık metin</translation>
    </message>
    <message>
        <source>Cyphertext</source>
        <translation>Şifreli metin</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifrele</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Şifreyi çöz</translation>
    </message>
    <message>
        <source>&amp;Replace them and encrypt again</source>
        <translation>&amp;Değiştir ve yeniden şifrele</translation>
    </message>
    <message>
        <source>&amp;Move it to the cyphertext box and decrypt</source>
        <translation>Şifreli metne &amp;taşı ve çöz</translation>
    </message>
</context>
<context>
    <name>webPage</name>
    <message>
        <source>They are marked in the box; click here, or press Enter here or %1 anywhere, to go to the first.</source>
        <translation>Bunlar kutuda işaretlendi; ilkine gitmek için buraya tıklayın ya da burada Enter’a veya herhangi bir yerde %1 tuşuna basın.</translation>
    </message>
    <message>
        <source>This page does not estimate how soon a key could be guessed: use several unrelated words.</source>
        <translation>Bu sayfa bir anahtarın ne kadar sürede tahmin edilebileceğini kestirmez: birbiriyle ilgisiz birkaç sözcük kullanın.</translation>
    </message>
</context>
</TS>
