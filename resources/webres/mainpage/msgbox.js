// "MsgBox": shows the "contentText" of "MsgBoxInfo", a JSON object
// {"title": text, "text": text, "buttons": [{"text", "command", "payload"}]}.
// A button sends its command (when it names one) on this page's own channel,
// then the box hides ("showMsgBox" with type 0); "hideMsgBox" hides it too.
(function () {
    "use strict";

    var F = Ferrow;
    var el = F.el;
    var MAX_BUTTONS = 4;
    var MAX_TEXT = 2000;

    var title, body, buttons;
    var open = false;

    function clear() {
        open = false;
        title.textContent = "";
        body.textContent = "";
        buttons.textContent = "";
    }

    function hide() {
        clear();
        F.send("showMsgBox", JSON.stringify({ type: 0 }));
    }

    function choose(button) {
        if (!open)
            return;
        open = false;
        var command = F.text(button.command);
        if (command) {
            var payload = button.payload;
            F.send(command, typeof payload === "string" ? payload
                : payload === undefined || payload === null ? "" : JSON.stringify(payload));
        }
        hide();
    }

    function showInfo(contentText) {
        var content = F.parseJson(contentText, null);
        if (!content || typeof content !== "object" || Array.isArray(content))
            content = {};
        var list = Array.isArray(content.buttons) ? content.buttons.slice(0, MAX_BUTTONS) : [];
        if (list.length === 0)
            list = [{ text: F.tr("cut_OK") }];
        clear();
        title.textContent = F.text(content.title).slice(0, MAX_TEXT);
        body.textContent = F.text(content.text).slice(0, MAX_TEXT);
        list.forEach(function (entry, index) {
            var button = entry && typeof entry === "object" ? entry : {};
            buttons.appendChild(el("button", {
                action: "button-" + index,
                text: F.text(button.text || F.tr("cut_OK")).slice(0, MAX_TEXT),
                onclick: function () { choose(button); }
            }));
        });
        open = true;
    }

    F.pages.MsgBox = {
        build: function (root) {
            title = el("h1", { class: "title" });
            body = el("p", { class: "text" });
            buttons = el("div", { class: "buttons" });
            // The box is the whole view the program sizes for it.
            document.documentElement.classList.add("msgbox-page");
            root.appendChild(el("section", { class: "msgbox" }, [title, body, buttons]));
            F.on("MsgBoxInfo", showInfo);
            F.on("hideMsgBox", hide);
        }
    };
})();
