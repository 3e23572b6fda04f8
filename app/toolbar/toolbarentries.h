#pragma once

#include <QList>
#include <QString>

#include <string>
#include <vector>

class KLPushButton;
class QWidget;
namespace Kalvo {
class KLToolMenu;
}

// The KLPushButton rows of a toolbar menu (headers and separators left out).
QList<KLPushButton*> menuEntries(Kalvo::KLToolMenu* menu);
// Shows a choice entry as chosen (checked, with the selected mark) or not.
// The foil entry keeps its arrow picture: it opens a submenu.
void showChosen(KLPushButton* entry, bool chosen);

// True when widget is container or lies below it, also inside a window of
// its own (a combo box's list, a menu).
bool isWithin(const QWidget* widget, const QWidget* container);

// Parallel attribute names and values of one sig_attributesChanged.
struct AttributeBatch {
    std::vector<std::wstring> names;
    std::vector<std::wstring> values;

    void add(const wchar_t* name, const QString& value)
    {
        names.emplace_back(name);
        values.push_back(value.toStdWString());
    }
};
