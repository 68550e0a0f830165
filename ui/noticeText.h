#pragma once
// The window's words for what the text rules found at a press: the words every face shares
// (FindingWords, whose names it answers to as well), and the few that only a window says.

#include "findingWords.h"

#include <QCoreApplication>
#include <QString>

class NoticeText : public FindingWords {
    Q_DECLARE_TR_FUNCTIONS(NoticeText)

public:
    // How the notice leads to the highlighted characters it speaks of.
    static QString leadHint(const QString& shortcut);
    // How much the masked key box holds, never what: "19 characters", or "empty".
    static QString keyLength(std::size_t characters);
};
