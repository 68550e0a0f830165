/*
 * Builds translated phrases around a shortcut or a character count.
 */
#include "noticeText.h"

QString NoticeText::leadHint(const QString& shortcut) {
    return tr("They are highlighted in the box; click here or press %1 to go to the first.")
        .arg(shortcut);
}

QString NoticeText::keyLength(std::size_t characters) {
    // Zero returns early, so %Ln never shows it.
    if (characters == 0)
        return tr("empty");
    return tr("%Ln character(s)", nullptr, asCount(characters));
}
