/*
 * Converts text between UTF-16 and GBK, bytes to and from base64, and pictures to and from base64
 * text, with a few string helpers alongside. The text and base64 decoders do not report bad input:
 * they stop at the first thing they cannot read and return what came before it. Picture decoding
 * strips line breaks, decodes the base64, checks the size declared in the header and only then
 * decodes pixels.
 */
#include "imagecodec.h"

#include "imgloader.h"

#include <QByteArray>
#include <QString>
#include <QTextCodec>
#include <opencv2/imgcodecs.hpp>

#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet, so the offsets must follow its order: 'b' gives 27 and '5' gives 57.
// Anything else gives -1, including both padding characters.
int alphabetIndex(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Null when Qt has no GBK codec; both converters then return an empty string. Qt owns the codec,
// so callers must not delete it.
QTextCodec* localCodec()
{
    return QTextCodec::codecForName("GBK");
}

} // namespace

std::string executableDirectory()
{
    char path[4097] = {};
    // readlink writes no terminator and returns -1 on failure, so the string is built from the
    // returned length, and a failure gives an empty result. A path of /opt/tool/run yields
    // /opt/tool, without a trailing slash.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    const std::string full(path, n > 0 ? size_t(n) : 0);
    const size_t slash = full.find_last_of('/');
    return slash == std::string::npos ? full : full.substr(0, slash);
}

std::string wideToLocal(const std::u16string& text)
{
    QTextCodec* codec = localCodec();
    std::string out;
    if (!codec)
        return out;
    const QString source = QString::fromUtf16(text.data(), int(text.size()));
    // One character at a time, so the first one GBK lacks ends the text.
    for (int i = 0; i < source.size();) {
        // A surrogate pair is one character and must reach the codec whole.
        const int units = source.at(i).isHighSurrogate() && i + 1 < source.size() ? 2 : 1;
        if (source.at(i).unicode() == 0)
            break;
        // A fresh state for each character makes invalidChars speak of this character alone.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QByteArray bytes = codec->fromUnicode(source.constData() + i, units, &state);
        if (state.invalidChars > 0 || bytes.isEmpty())
            break;
        out.append(bytes.constData(), size_t(bytes.size()));
        i += units;
    }
    return out;
}

std::u16string localToWide(const std::string& text)
{
    QTextCodec* codec = localCodec();
    std::u16string out;
    if (text.empty() || !codec)
        return out;
    // One character at a time (one byte, or a lead and a trail byte), so the
    // first invalid sequence ends the text.
    for (size_t i = 0; i < text.size() && text[i] != '\0';) {
        const uchar lead = uchar(text[i]);
        // Bytes below 0x80 stand alone; any other byte needs a partner, so a lone lead byte at the
        // end stops the loop. The pair 0xC4 0xE3 becomes the single character U+4F60.
        const size_t length = lead < 0x80 ? 1 : 2;
        if (i + length > text.size())
            break;
        // Code page 936: lead bytes 0x81..0xFE, trail bytes 0x40..0xFE but 0x7F.
        if (length == 2) {
            const uchar trail = uchar(text[i + 1]);
            if (lead < 0x81 || lead > 0xfe || trail < 0x40 || trail > 0xfe || trail == 0x7f)
                break;
        }
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QString decoded = codec->toUnicode(text.data() + i, int(length), &state);
        // Byte pairs can lie in the valid ranges and still have no character assigned, so the
        // codec's verdict is checked as well.
        if (state.invalidChars > 0 || state.remainingChars > 0 || decoded.isEmpty()
            || decoded.contains(QChar::ReplacementCharacter))
            break;
        for (const QChar c : decoded)
            out.push_back(char16_t(c.unicode()));
        i += length;
    }
    return out;
}

std::string base64Encode(const unsigned char* data, unsigned int length, bool dotPadding)
{
    std::string out;
    // Four characters for every started group of three bytes: a length of 4 reserves 8. Widening
    // to size_t first keeps the + 2 from wrapping.
    out.reserve(4 * ((size_t(length) + 2) / 3));
    const char pad = dotPadding ? '.' : '=';
    unsigned int i = 0;
    for (; i + 2 < length; i += 3) {
        // The bytes 77, 97, 110 split into the indices 19, 22, 5, 46 and give TWFu. Shifts are
        // done in int, so the & 63 is needed to drop the bits already written.
        const unsigned char b0 = data[i], b1 = data[i + 1], b2 = data[i + 2];
        out += kAlphabet[b0 >> 2];
        out += kAlphabet[((b0 << 4) & 63) | (b1 >> 4)];
        out += kAlphabet[((b1 << 2) & 63) | (b2 >> 6)];
        out += kAlphabet[b2 & 63];
    }
    if (length - i == 2) {
        const unsigned char b0 = data[i], b1 = data[i + 1];
        out += kAlphabet[b0 >> 2];
        out += kAlphabet[((b0 << 4) & 63) | (b1 >> 4)];
        out += kAlphabet[(b1 & 15) << 2];
        out += pad;
    } else if (length - i == 1) {
        const unsigned char b0 = data[i];
        out += kAlphabet[b0 >> 2];
        out += kAlphabet[(b0 & 3) << 4];
        out += pad;
        out += pad;
    }
    return out;
}

// Reads until '=' or any character outside the alphabet, so dot padding ends it too, and so does a
// line break. Missing padding is accepted.
std::string base64Decode(const std::string& text)
{
    std::string out;
    int group[4];
    int count = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        const int value = alphabetIndex(c);
        if (value < 0)
            break;
        group[count++] = value;
        if (count == 4) {
            out += char((group[0] << 2) | (group[1] >> 4));
            out += char((group[1] << 4) | (group[2] >> 2));
            out += char((group[2] << 6) | group[3]);
            count = 0;
        }
    }
    // Leftover characters give one byte fewer than their count: TQ holds 19 and 16 and yields the
    // byte 77. A single leftover carries just six bits, too few for a byte, and is dropped.
    if (count >= 2) {
        for (int k = count; k < 4; ++k)
            group[k] = 0;
        const char bytes[3] = {char((group[0] << 2) | (group[1] >> 4)),
                               char((group[1] << 4) | (group[2] >> 2)),
                               char((group[2] << 6) | group[3])};
        out.append(bytes, size_t(count - 1));
    }
    return out;
}

// The extension, such as .png, selects the encoder.
std::string encodeImageBase64(cv::Mat image, std::string extension)
{
    std::vector<uchar> bytes;
    cv::imencode(extension, image, bytes);
    return base64Encode(bytes.data(), unsigned(bytes.size()), false);
}

// True does not promise a picture: a refused header or undecodable data leaves image empty and
// still returns true, so callers must test image.empty(). False means empty text or an exception.
bool decodeImageBase64(std::string text, cv::Mat& image, int flags)
{
    if (text.empty())
        return false;
    // base64Decode would stop at the first line break, so wrapped text must be joined first. The
    // text is a by-value copy, so the caller's string stays as it was.
    replaceAll(text, "\r", "");
    replaceAll(text, "\n", "");
    try {
        const std::string bytes = base64Decode(text);
        // The header must declare a size within the loaders' cap before
        // any pixel is decoded; anything else is no picture.
        const QByteArray raw(bytes.data(), int(bytes.size()));
        if (!ImgLoader::sizeAllowed(ImgLoader::headerSize(raw))) {
            image = cv::Mat();
            return true;
        }
        const std::vector<uchar> buffer(bytes.begin(), bytes.end());
        // copyTo reuses the pixels image already holds when size and type match, so other Mats
        // sharing them see the new picture.
        cv::imdecode(buffer, flags).copyTo(image);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Changes text in place and returns the same string for chaining.
std::string& replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty pattern matches everywhere and would never finish.
    if (from.empty())
        return text;
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Continues after the inserted text, so replacing a with aa ends instead of matching its
        // own output.
        position += to.size();
    }
    return text;
}

// Works in place on a writable, zero-terminated string. Bytes outside A..Z, including those above
// 127, pass unchanged, and null is ignored.
void toLowerAscii(char* text)
{
    if (!text)
        return;
    for (; *text; ++text) {
        if (*text >= 'A' && *text <= 'Z')
            *text = char(*text - 'A' + 'a');
    }
}
