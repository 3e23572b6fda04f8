// "SettingPage": the settings side's web page. It shows what the settings
// model says of a material save ("onSaveMater": "0" saved, "1" the name is
// taken by a custom material).
(function () {
    "use strict";

    var F = Ferrow;
    var el = F.el;
    var status;

    function onSaveMater(payload) {
        if (payload === "1")
            F.setText(status, "cut_CustomNameTaken");
        else if (payload === "0")
            F.setText(status, "cut_MaterialSaved");
    }

    F.pages.SettingPage = {
        build: function (root) {
            status = el("p", { class: "status", action: "save-status" });
            root.appendChild(el("section", { class: "settings" }, [el("h1", { tr: "cut_Settings" }), status]));
            F.on("onSaveMater", onSaveMater);
        }
    };
})();
