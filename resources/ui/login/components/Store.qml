import QtQuick 2.15

// Holds the page that receives the status changes and the code acceptance.
QtObject {
    property var registeredStatusReceiver: null
    function setRegisteredStatusReceiver(page) { registeredStatusReceiver = page }
    function clearRegisteredStatusReceiver() { registeredStatusReceiver = null }
}
