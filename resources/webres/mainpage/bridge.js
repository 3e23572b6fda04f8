// The shell of the program's pages: "index.html?page=<name>" builds the page
// registered under that name and connects it to its message object. Commands
// go out with Ferrow.send, messages come in through Ferrow.on handlers, and
// both are kept in Ferrow.log (newest last) for the program's tests.
var Ferrow = (function () {
    "use strict";

    var LOG_LIMIT = 1000;
    var log = [];
    var handlers = Object.create(null);
    var pages = Object.create(null);
    var bridge = null;

    function text(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    function record(dir, method, payload) {
        log.push({ dir: dir, method: text(method), payload: text(payload) });
        if (log.length > LOG_LIMIT)
            log.splice(0, log.length - LOG_LIMIT);
    }

    function payloadText(payload) {
        if (typeof payload === "string")
            return payload;
        return payload === undefined ? "" : JSON.stringify(payload);
    }

    // A command of the program's command table.
    function send(method, payload) {
        payload = payloadText(payload);
        record("out", method, payload);
        if (bridge)
            bridge.sendMsg(method, payload);
    }

    // A resource for the canvas (material kind, cloud file key, name).
    function addToCanvas(id, type, fileKey, name) {
        record("out", "sigAddToCanvas", JSON.stringify([text(id), type, text(fileKey), text(name)]));
        if (bridge)
            bridge.addToCanvas(text(id), type, text(fileKey), text(name));
    }

    // Asks the program for one of its pages (6 the upload page).
    function showTargetPage(pageType, data) {
        record("out", "showTargetPage", JSON.stringify([pageType, text(data)]));
        if (bridge)
            bridge.showTargetPage(pageType, text(data));
    }

    // The make step this page shows, reported back to the program (0 to 4).
    function reportMakeStep(step) {
        record("out", "reportMakeStep", String(step));
        if (bridge && bridge.reportMakeStep)
            bridge.reportMakeStep(step);
    }

    function on(method, handler) {
        handlers[method] = handler;
    }

    function receive(method, payload) {
        method = text(method);
        payload = text(payload);
        record("in", method, payload);
        if (method === "heartbeat")
            send("heartbeat", "");
        var handler = handlers[method];
        if (!handler)
            return;
        try {
            handler(payload);
        } catch (e) {
            record("error", method, e && e.message);
        }
    }

    function parseJson(payload, fallback) {
        try {
            return JSON.parse(payload);
        } catch (e) {
            return fallback;
        }
    }

    // A state property of the message object (canvasNeedSave, projectName, ...).
    function property(name) {
        return bridge ? bridge[name] : undefined;
    }

    // A node built from a tag, properties and children; program texts always
    // go in as text ("text" property), never as markup.
    function el(tag, props, children) {
        var node = document.createElement(tag);
        Object.keys(props || {}).forEach(function (key) {
            var value = props[key];
            if (key === "text")
                node.textContent = text(value);
            else if (key === "class")
                node.className = value;
            else if (key === "action")
                node.dataset.action = value;
            else if (key === "onclick")
                node.addEventListener("click", value);
            else
                node.setAttribute(key, text(value));
        });
        (children || []).forEach(function (child) {
            node.appendChild(child);
        });
        return node;
    }

    function start() {
        var name = new URLSearchParams(location.search).get("page") || "";
        var page = pages[name] || null;
        var root = document.getElementById("app");
        if (page)
            page.build(root);
        else
            root.appendChild(el("p", { class: "unknown", text: "No page named " + name }));
        if (typeof qt === "undefined" || !qt.webChannelTransport) {
            record("error", "channel", "no channel to the program");
            return;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.webCommon;
            bridge.recvFromQt.connect(receive);
            bridge.sigQueryLocalDbLocalProject.connect(function (json) {
                receive("sigQueryLocalDbLocalProject", json);
            });
            bridge.sigCanvasDataIsEmpty.connect(function (empty) {
                receive("sigCanvasDataIsEmpty", empty ? "true" : "false");
            });
            bridge.sigMachineChange.connect(function (oldModel, newModel) {
                receive("sigMachineChange", JSON.stringify([text(oldModel), text(newModel)]));
            });
            bridge.pageReady();
            if (page && page.ready)
                page.ready();
        });
    }

    document.addEventListener("DOMContentLoaded", start);

    return {
        pages: pages,
        log: log,
        send: send,
        addToCanvas: addToCanvas,
        showTargetPage: showTargetPage,
        reportMakeStep: reportMakeStep,
        on: on,
        parseJson: parseJson,
        property: property,
        text: text,
        el: el
    };
})();
