#pragma once
// The Seal check box under Encrypt: whether Encrypt seals its message (a keystream of its own
// and a check, seal.h). Off at first, since a plain cyphertext is what every copy of the
// program reads; its state, which is no secret, is remembered between runs.

#include <QCheckBox>

class SealBox : public QCheckBox {
    Q_OBJECT

public:
    explicit SealBox(QWidget* parent);
};
