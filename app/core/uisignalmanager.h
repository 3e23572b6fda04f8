#pragma once

#include <QObject>
#include <QString>

namespace Kalvo {

// The QML pages' language (singleton "UISignalManager", module "IvraCore" 1.0).
class UISignalManager : public QObject
{
    Q_OBJECT
    // Written from QML: changes (and notifies) only when the code differs.
    Q_PROPERTY(QString locale READ locale WRITE writeLocale NOTIFY localeChanged)

public:
    // The single object, made on first use and deleted at program exit; null
    // afterwards.
    static UISignalManager* instance();

    QString locale() const;
    // Stores the code and notifies every time, also when it is unchanged.
    void setLocale(const QString& locale);

    // Translated tool category: 1 "cut_Pen", 2 "cut_CutAfterPrint", any other
    // value "cut_Cutting" (context "UISignalManager").
    Q_INVOKABLE QString getCategoryName(int type) const;
    // Language code of help-centre links.
    Q_INVOKABLE QString getHelpLang() const;

signals:
    void localeChanged();

private:
    UISignalManager();
    void writeLocale(const QString& locale);

    QString m_locale = QStringLiteral("zh");
};

}

using Kalvo::UISignalManager;
