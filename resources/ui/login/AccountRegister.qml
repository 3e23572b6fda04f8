import QtQuick 2.15

// Page 3: registration with a code sent to an e-mail address or a phone.
AccountCodeFlow {
    isRegister: true
}
