// Common: element attribute texts to the codes of the project node tables.
#include "common.h"

#include <QLatin1String>

namespace {

struct Code
{
    const char* text;
    int value;
};

// "ctype" codes of the design elements and their project cut types.
const Code kCutTypes[] = {
    {"_ct_jc", 1},  {"_ct_bw", 2}, {"_ct_ck", 3}, {"_ct_hb", 4},  {"_ct_yw", 5},  {"_ct_ax", 6},
    {"_ct_dk", 7},  {"_ct_pc", 8}, {"_ct_vav", 9}, {"_ct_yd", 12}, {"_ct_kh", 13},
};

const Code kAnchors[] = {{"start", 0}, {"middle", 1}, {"end", 2}};

// Style names as text elements read them: compared without case.
const Code kStyles[] = {
    {"regular", 0}, {"italic", 1},       {"bold", 2},       {"medium", 3},
    {"black", 4},   {"mediumitalic", 5}, {"bolditalic", 6}, {"blackitalic", 7},
};

template<size_t N>
int lookup(const Code (&codes)[N], const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    for (const Code& code : codes) {
        if (text.compare(QLatin1String(code.text), cs) == 0)
            return code.value;
    }
    return 0;
}

} // namespace

int Common::cutTypeStrToEnum(const QString& ctype) const
{
    return lookup(kCutTypes, ctype);
}

int Common::textAlignStrToEnum(const QString& anchor) const
{
    return lookup(kAnchors, anchor);
}

int Common::textStyleStrToEnum(const QString& style) const
{
    return lookup(kStyles, style, Qt::CaseInsensitive);
}
