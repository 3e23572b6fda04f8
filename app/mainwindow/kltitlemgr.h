#pragma once

#include <QObject>
#include <QString>

// Shows the titles that embedded pages ask for as the widget kit's tooltip at
// the mouse, over the main window. The description is the JSON text of the
// last request; its string member "text" is the title. GUI thread.
class KLTitleMgr : public QObject
{
    Q_OBJECT
public:
    explicit KLTitleMgr(QObject* parent);

    // Stores the description and shows its title.
    void showTitle(const QString& json);
    // Clears the description and hides any tooltip of the widget kit.
    void hideTitle();
    // Nothing before the main window exists or without a description.
    void updateTitle();

    QString description() const { return m_description; }

private:
    QString m_description;
};
