.pragma library

// Rules of the property panel's text fields.

var minFontSize = 6
var maxFontSize = 240
var fontSizes = [6, 8, 10, 12, 14, 16, 18, 21, 24, 28, 32, 36, 42, 48, 56, 64, 72, 80, 88, 96, 104, 120, 140, 160, 180, 200, 240]

// A keystroke in the size field: {accept, text, size}; size -1 when none applies.
function fontSizeEdit(text, lastValid) {
    var digits = String(text).replace(/[^0-9]/g, "")
    if (digits.length > 1)
        digits = digits.replace(/^0+/, "")
    if (digits.length > 1 && digits === "")
        digits = "0"
    var n = digits.length > 0 ? parseInt(digits, 10) : -1
    if (n > maxFontSize)
        return { accept: false, text: lastValid, size: -1 }
    return { accept: true, text: digits, size: (n >= minFontSize && n <= maxFontSize) ? n : -1 }
}

// The size committed when the field loses focus: {text, size}.
function fontSizeCommit(text, current) {
    var n = parseInt(text, 10)
    if (String(text).length === 0 || isNaN(n))
        return { text: String(current), size: current }
    n = Math.max(minFontSize, Math.min(maxFontSize, n))
    return { text: String(n), size: n }
}

// The hex field while typing: {text, color} with color "" when none applies.
function hexEdit(text) {
    var s = String(text)
    var hash = s.length > 0 && s.charAt(0) === "#"
    var digits = s.replace(/[^0-9a-fA-F]/g, "").toUpperCase().slice(0, 6)
    var full = ""
    if (digits.length === 3)
        full = digits.charAt(0) + digits.charAt(0) + digits.charAt(1) + digits.charAt(1) + digits.charAt(2) + digits.charAt(2)
    else if (digits.length > 0)
        full = (digits + "000000").slice(0, 6)
    return { text: (hash ? "#" : "") + digits, color: full.length ? "#" + full : "" }
}

// The alpha field while typing: {text, valid, alpha} (alpha -1 when empty or invalid).
function alphaEdit(text) {
    var digits = String(text).replace(/[^0-9]/g, "").slice(0, 3)
    var valid = digits === "" || digits === "0" || digits === "100" || /^[1-9][0-9]?$/.test(digits)
    var alpha = (valid && digits !== "") ? parseInt(digits, 10) / 100 : -1
    return { text: digits, valid: valid, alpha: alpha }
}

// Red, green and blue (0 to 1) of a "#RRGGBB" text.
function rgbOf(hex) {
    var s = String(hex).replace(/^#/, "")
    return { r: parseInt(s.slice(0, 2), 16) / 255, g: parseInt(s.slice(2, 4), 16) / 255,
             b: parseInt(s.slice(4, 6), 16) / 255 }
}

// "#RRGGBB" of a colour, upper case, without alpha.
function rgbText(c) {
    function h(v) { var s = Math.round(v * 255).toString(16).toUpperCase(); return s.length < 2 ? "0" + s : s }
    return "#" + h(c.r) + h(c.g) + h(c.b)
}
