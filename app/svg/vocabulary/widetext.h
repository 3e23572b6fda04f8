#pragma once

#include <QString>
#include <string>

// std::wstring to QString without Qt's general UCS-4 decoder when every
// character is a plain BMP one (the usual case): element records convert
// every attribute of every shape, and the decoder dominated building them.
inline QString wideToQString(const std::wstring& text)
{
    for (const wchar_t c : text) {
        if (c < 0 || c > 0xFFFF || (c >= 0xD800 && c < 0xE000))
            return QString::fromStdWString(text);
    }
    QString result(int(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const wchar_t c : text)
        *out++ = QChar(ushort(c));
    return result;
}
