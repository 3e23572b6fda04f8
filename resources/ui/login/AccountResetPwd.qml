import QtQuick 2.15

// Page 2: password reset with a code; its mode and account come from the caller.
AccountCodeFlow {
    isRegister: false
}
