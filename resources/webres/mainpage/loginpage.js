// Stand-in of the sign-in page: shows the last sign-in error the program
// reported ("LoginError", the server's reply or nothing for a network error).
(function (F) {
    "use strict";

    F.pages.LoginPage = {
        build: function (root) {
            root.appendChild(F.el("h1", { tr: "cut_SignIn" }));
            root.appendChild(F.el("p", { id: "loginError", class: "error", text: "" }));
            F.on("LoginError", function (payload) {
                var reply = F.parseJson(payload, null);
                var message = reply && reply.msg ? F.text(reply.msg) : F.tr("cut_SigningInFailed");
                document.getElementById("loginError").textContent = message;
            });
        }
    };
})(Ferrow);
