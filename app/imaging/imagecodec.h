#pragma once

#include <opencv2/core.hpp>
#include <string>

// Text and image codecs of the image-algorithm library: the program folder,
// wide and local (code page 936) text, Base64 (RFC 4648 alphabet) and images
// carried as Base64 text.

// The running program's folder, without a trailing separator.
std::string executableDirectory();
// UTF-16 text to GBK bytes through a codec (the process locale is never
// touched); a character GBK cannot hold ends the result there.
std::string wideToLocal(const std::u16string& text);
// GBK bytes to UTF-16 text; an invalid sequence ends the result there.
std::u16string localToWide(const std::string& text);
// Padding '=' or, with dotPadding, '.'.
std::string base64Encode(const unsigned char* data, unsigned int length, bool dotPadding);
// Decodes up to the first character outside the alphabet (or '=').
std::string base64Decode(const std::string& text);
// The image encoded in the format of the extension (".png", ".jpg", ...), as
// Base64 without a prefix.
std::string encodeImageBase64(cv::Mat image, std::string extension);
// False for empty text or a failure; bytes that are no picture give an
// empty image and true. Line breaks in the text are ignored.
bool decodeImageBase64(std::string text, cv::Mat& image, int flags);
// Replaces every occurrence of from (not empty) by to; returns text.
std::string& replaceAll(std::string& text, const std::string& from, const std::string& to);
void toLowerAscii(char* text);
