// Stand-in of the sign-in page: shows the last sign-in error the program
// reported ("LoginError", the server's reply or nothing for a network error).
(function (F) {
    "use strict";

    F.pages.LoginPage = {
        build: function (root) {
            root.appendChild(F.el("h1", { text: "Sign in" }));
            root.appendChild(F.el("p", { id: "loginError", class: "error", text: "" }));
            F.on("LoginError", function (payload) {
                var reply = F.parseJson(payload, null);
                var message = reply && reply.msg ? F.text(reply.msg) : "Signing in failed";
                document.getElementById("loginError").textContent = message;
            });
        }
    };
})(Ferrow);
