pragma Singleton
import QtQuick 2.15
import KLWebCommon 1.0

// The QML pages' HTTP: GET and POST of API paths through one WebCommon,
// each call under its own request id, answered by a promise.
QtObject {
    id: http
    signal requestFinished(string requestId, var response)
    signal requestError(string requestId, string error)

    property var callbacks: ({})
    property int sequence: 0
    property WebCommon web: WebCommon {
        onSignalReceiveResults: http.settle(requestId, response)
        onSignalHttpError: http.fail(requestId, error)
    }

    function nextId(path) {
        sequence = sequence + 1
        return path + "_" + Date.now() + "_" + sequence + "_" + Math.floor(Math.random() * 1000000)
    }
    function headers(contentType, contentDisposition) {
        return JSON.stringify(web.qmlgetHeaders(contentType || "", contentDisposition || ""))
    }
    function parseData(value) {
        if (typeof value !== "string")
            return value
        var text = value.trim()
        if ((text.charAt(0) === "{" && text.charAt(text.length - 1) === "}")
                || (text.charAt(0) === "[" && text.charAt(text.length - 1) === "]")) {
            try { return JSON.parse(text) } catch (e) { return value }
        }
        return value
    }
    function settle(requestId, response) {
        var entry = callbacks[requestId]
        if (!entry)
            return
        delete callbacks[requestId]
        var parsed
        try {
            parsed = JSON.parse(response)
        } catch (e) {
            entry.reject("not JSON")
            requestError(requestId, "not JSON")
            return
        }
        if (parsed && typeof parsed === "object" && parsed.data !== undefined)
            parsed.data = parseData(parsed.data)
        entry.resolve(parsed)
        requestFinished(requestId, parsed)
    }
    function fail(requestId, error) {
        var entry = callbacks[requestId]
        if (!entry)
            return
        delete callbacks[requestId]
        entry.reject(error)
        requestError(requestId, error)
    }
    function get(path, data, contentType, designToken) {
        var params = {}
        if (data)
            for (var key in data)
                if (Object.prototype.hasOwnProperty.call(data, key))
                    params[key] = data[key]
        var requestId = nextId(path)
        return new Promise(function (resolve, reject) {
            callbacks[requestId] = { resolve: resolve, reject: reject }
            web.get(requestId, path, params, headers(contentType, ""), true)
        })
    }
    function post(path, data, designToken, contentType, contentDisposition) {
        var requestId = nextId(path)
        return new Promise(function (resolve, reject) {
            callbacks[requestId] = { resolve: resolve, reject: reject }
            web.post(requestId, path, JSON.stringify(data || {}), true, headers(contentType, contentDisposition))
        })
    }
}
