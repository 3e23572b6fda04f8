// Runs first in every frame of the captcha page, and in every frame the page
// makes as soon as that frame is in a document (before the page's script
// gets it back): a WebSocket reaches only the hosts the page's requests may
// reach (ws for http, wss for https), and WebRTC, whose STUN and TURN
// traffic no request filter sees, is not there at all. Everything it calls
// later is taken now, before the page's own script can change it.
(function (allowed) {
    'use strict';
    var defineProperty = Object.defineProperty;
    var descriptorOf = Object.getOwnPropertyDescriptor;
    var apply = Reflect.apply;
    var hasOwn = Object.prototype.hasOwnProperty;
    var lower = String.prototype.toLowerCase;
    var toText = String;
    var toNumber = Number;
    var SecurityError = DOMException;
    var mark = Symbol.for('ferrow.captcha.guarded');
    var peerNames = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport',
                     'RTCDtlsTransport', 'RTCSctpTransport', 'RTCRtpSender', 'RTCRtpReceiver',
                     'RTCRtpTransceiver', 'RTCQuicTransport', 'RTCIceCandidate', 'RTCSessionDescription'];
    var insertions = [
        ['Node', ['appendChild', 'insertBefore', 'replaceChild']],
        ['Element', ['append', 'prepend', 'before', 'after', 'replaceWith', 'replaceChildren',
                     'insertAdjacentElement', 'insertAdjacentHTML']],
        ['CharacterData', ['before', 'after', 'replaceWith']],
        ['DocumentType', ['before', 'after', 'replaceWith']],
        ['Document', ['append', 'prepend', 'replaceChildren', 'write', 'writeln', 'open', 'execCommand']],
        ['DocumentFragment', ['append', 'prepend', 'replaceChildren']],
        ['Range', ['insertNode', 'surroundContents']]
    ];
    var markupSetters = [['Element', ['innerHTML', 'outerHTML']], ['ShadowRoot', ['innerHTML']]];
    var frameGetters = [['HTMLIFrameElement', ['contentWindow', 'contentDocument']],
                        ['HTMLFrameElement', ['contentWindow', 'contentDocument']],
                        ['HTMLObjectElement', ['contentWindow', 'contentDocument']]];

    function lock(target, name, value) {
        try {
            defineProperty(target, name, { value: value, writable: false, configurable: false });
        } catch (e) {}
    }

    // The window when its document is of this origin, else null.
    function sameOrigin(win) {
        try {
            return win && win.document ? win : null;
        } catch (e) {
            return null;
        }
    }

    function walk(win, depth) {
        guard(win);
        if (depth > 16)
            return;
        var count = 0;
        try { count = win.length; } catch (e) {}
        for (var i = 0; i < count; ++i) {
            var child = null;
            try { child = sameOrigin(win[i]); } catch (e) {}
            if (child)
                walk(child, depth + 1);
        }
    }

    // Every frame below the highest window of this origin.
    function guardAllFrames(win) {
        var top = win;
        for (var up = sameOrigin(top.parent); up && up !== top; up = sameOrigin(top.parent))
            top = up;
        walk(top, 0);
    }

    function hookMethod(win, proto, name) {
        var d = descriptorOf(proto, name);
        if (!d || typeof d.value !== 'function')
            return;
        var native = d.value;
        lock(proto, name, function () {
            try {
                return apply(native, this, arguments);
            } finally {
                guardAllFrames(win);
            }
        });
    }

    function hookAccessor(win, proto, name, onGet) {
        var d = descriptorOf(proto, name);
        if (!d || !d.configurable)
            return;
        var get = d.get, set = d.set;
        defineProperty(proto, name, {
            configurable: false,
            enumerable: d.enumerable,
            get: get && function () {
                var value = apply(get, this, []);
                // frames in a shadow tree are no window's indexed frames:
                // the one read here is guarded itself
                if (onGet) {
                    guardAllFrames(win);
                    var reached = value && name === 'contentDocument' ? value.defaultView : value;
                    if (sameOrigin(reached))
                        walk(reached, 0);
                }
                return value;
            },
            set: set && function (value) {
                try {
                    apply(set, this, [value]);
                } finally {
                    guardAllFrames(win);
                }
            }
        });
    }

    function each(win, table, hook, onGet) {
        for (var i = 0; i < table.length; ++i) {
            var type = win[table[i][0]];
            var names = table[i][1];
            if (!type || !type.prototype)
                continue;
            for (var j = 0; j < names.length; ++j)
                hook(win, type.prototype, names[j], onGet);
        }
    }

    function guardSockets(win) {
        var NativeSocket = win.WebSocket, NativeUrl = win.URL;
        if (!NativeSocket || !NativeUrl)
            return;
        var urlProto = NativeUrl.prototype;
        var protocolOf = descriptorOf(urlProto, 'protocol').get;
        var hostOf = descriptorOf(urlProto, 'hostname').get;
        var portOf = descriptorOf(urlProto, 'port').get;
        var base = win.document.baseURI;
        function reachable(address) {
            var url;
            try { url = new NativeUrl(toText(address), base); } catch (e) { return false; }
            var scheme = apply(protocolOf, url, []);
            scheme = scheme === 'ws:' ? 'http' : scheme === 'wss:' ? 'https' : '';
            var host = apply(lower, apply(hostOf, url, []), []);
            var port = apply(portOf, url, []);
            port = port ? toNumber(port) : (scheme === 'https' ? 443 : 80);
            for (var i = 0; i < allowed.length; ++i) {
                var o = allowed[i];
                if (o.scheme === scheme && o.host === host && (o.port === 0 || o.port === port))
                    return true;
            }
            return false;
        }
        var Guarded = function WebSocket(address, protocols) {
            if (!new.target)
                throw new TypeError("Failed to construct 'WebSocket': Please use the 'new' operator.");
            if (!reachable(address))
                throw new SecurityError('The address is not reached from this page.', 'SecurityError');
            return arguments.length > 1 ? new NativeSocket(address, protocols) : new NativeSocket(address);
        };
        var states = ['CONNECTING', 'OPEN', 'CLOSING', 'CLOSED'];
        for (var i = 0; i < states.length; ++i)
            lock(Guarded, states[i], NativeSocket[states[i]]);
        lock(Guarded, 'prototype', NativeSocket.prototype);
        lock(NativeSocket.prototype, 'constructor', Guarded);
        lock(win, 'WebSocket', Guarded);
    }

    function guard(win) {
        try {
            if (apply(hasOwn, win, [mark]))
                return;
            lock(win, mark, true);
        } catch (e) {
            return;
        }
        for (var i = 0; i < peerNames.length; ++i)
            lock(win, peerNames[i], undefined);
        guardSockets(win);
        each(win, insertions, hookMethod);
        each(win, markupSetters, hookAccessor, false);
        // a frame's window read through its element is guarded first, also
        // after the frame has gone to a new document
        each(win, frameGetters, hookAccessor, true);
    }

    guardAllFrames(window);
})(/*ALLOWED*/[]);
