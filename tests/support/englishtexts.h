#pragma once

// The program's English texts installed for as long as the object lives.

#include <QCoreApplication>
#include <QTranslator>

class EnglishTexts
{
public:
    EnglishTexts()
    {
        m_loaded = m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    // Whether the catalogue loaded (and so is installed).
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
