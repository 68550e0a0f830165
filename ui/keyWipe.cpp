#include "keyWipe.h"

#include "wipeText.h"

#include <QLineEdit>

KeyWipe::KeyWipe(QLineEdit* keyBox) : QObject(keyBox), box(keyBox), held(keyBox->text()) {
    setObjectName("keyWipe");
    connect(box, &QLineEdit::textChanged, this, &KeyWipe::changed);
}

KeyWipe::~KeyWipe() {
    wipeText(held);
}

void KeyWipe::wipeBox() {
    box->setText(QString());
    changed();
}

void KeyWipe::changed() {
    wipeText(held);
    held = box->text();
}
