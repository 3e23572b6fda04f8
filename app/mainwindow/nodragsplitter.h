#pragma once

#include <QSplitter>

// A splitter whose handles take no mouse input, so the user cannot move the split.
class NoDragSplitter : public QSplitter
{
public:
    NoDragSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};
