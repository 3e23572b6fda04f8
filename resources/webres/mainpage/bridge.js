// The shell of the program's pages: "index.html?page=<name>" builds the page
// registered under that name and connects it to its message object. Commands
// go out with Ferrow.send, messages come in through Ferrow.on handlers, and
// both are kept in Ferrow.log (newest last) for the program's tests.
// Texts come from the tables of i18n/<code>.js by key (Ferrow.tr), in the
// program's language once the channel tells it; a key a language lacks
// shows its English text.
var Ferrow = (function () {
    "use strict";

    var LOG_LIMIT = 1000;
    var log = [];
    var handlers = Object.create(null);
    var pages = Object.create(null);
    var tables = Object.create(null);
    var language = "en";
    var bridge = null;

    function text(value) {
        return value === undefined || value === null ? "" : String(value);
    }

    function addTexts(code, table) {
        if (table && typeof table === "object")
            tables[code] = table;
    }

    function lookUp(code, key) {
        var table = tables[code];
        return table && typeof table[key] === "string" ? table[key] : null;
    }

    // The text of a key in the page's language, %1... replaced by the
    // further arguments.
    function tr(key) {
        var args = Array.prototype.slice.call(arguments, 1);
        var value = lookUp(language, key);
        if (value === null)
            value = lookUp("en", key);
        if (value === null)
            value = text(key);
        return value.replace(/%([1-9])/g, function (all, n) {
            return args[n - 1] === undefined ? all : text(args[n - 1]);
        });
    }

    // Shows a key's text in a node, again after a change of language.
    function setText(node, key) {
        var args = Array.prototype.slice.call(arguments, 2);
        node.dataset.tr = key;
        node.dataset.trArgs = JSON.stringify(args.map(text));
        node.textContent = tr.apply(null, [key].concat(args));
    }

    // The program's interface language ("de-DE", "zh-CN", ...): texts shown
    // by key take it.
    function setLanguage(name) {
        var code = text(name).split(/[-_]/)[0].toLowerCase();
        language = tables[code] ? code : "en";
        document.documentElement.lang = language;
        Array.prototype.forEach.call(document.querySelectorAll("[data-tr]"), function (node) {
            var args = parseJson(node.dataset.trArgs || "[]", []);
            node.textContent = tr.apply(null, [node.dataset.tr].concat(Array.isArray(args) ? args : []));
        });
        Array.prototype.forEach.call(document.querySelectorAll("[data-tr-title]"), function (node) {
            node.title = tr(node.dataset.trTitle);
        });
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
    // go in as text ("text" property, or "tr" and "trTitle" for a key of the
    // tables), never as markup.
    function el(tag, props, children) {
        var node = document.createElement(tag);
        Object.keys(props || {}).forEach(function (key) {
            var value = props[key];
            if (key === "text")
                node.textContent = text(value);
            else if (key === "tr")
                setText(node, value);
            else if (key === "trTitle") {
                node.dataset.trTitle = value;
                node.title = tr(value);
            }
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
            setText(root.appendChild(el("p", { class: "unknown" })), "cut_NoPageNamed", name);
        if (typeof qt === "undefined" || !qt.webChannelTransport) {
            record("error", "channel", "no channel to the program");
            return;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.webCommon;
            setLanguage(bridge.i18nName);
            bridge.i18nNameChanged.connect(function () {
                setLanguage(bridge.i18nName);
            });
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
            // The program switches the page's guide mode on and off.
            bridge.guideChanged.connect(function () {
                receive("guideChanged", bridge.guide ? "1" : "0");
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
        el: el,
        addTexts: addTexts,
        tr: tr,
        setText: setText,
        setLanguage: setLanguage
    };
})();
