.pragma library

// Local checks of the account window's fields.

var kEmail = /^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$/
var kChinaMobile = /^1[3-9]\d{9}$/
var kPassword = /^[\x21-\x7E]{6,20}$/

function isEmail(text) { return kEmail.test(String(text)) }
function isBlank(text) { return String(text).trim().length === 0 }
// A phone number the code may be sent to: in China (area code 86) a mobile
// number, elsewhere anything not blank.
function phoneAccepted(areaCode, number) {
    if (isBlank(number))
        return false
    return String(areaCode) !== "86" || kChinaMobile.test(String(number))
}
function passwordValid(text) { return kPassword.test(String(text)) }
// The country part of a language text ("en_US" or "en-GB" -> "US", "GB";
// a script part is passed over: "zh_Hans_CN" -> "CN"); "ZH" without one.
function countryOf(text) {
    var parts = String(text).split(/[_-]/)
    for (var i = parts.length - 1; i > 0; --i) {
        if (/^[A-Za-z]{2}$|^[0-9]{3}$/.test(parts[i]))
            return parts[i].toUpperCase()
    }
    return "ZH"
}
