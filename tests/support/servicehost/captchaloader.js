// The service host's captcha: a panel with one button that a person
// presses. It loads nothing else and reads no file; the value it hands
// over is good once, for the check that follows.
(function () {
    var validate = "@VALIDATE@";
    window.initNECaptcha = function (options, onReady, onError) {
        var host = document.querySelector((options && options.element) || "#captcha");
        if (!host) {
            if (onError)
                onError("no element for the captcha");
            return;
        }
        function clear() {
            while (host.firstChild)
                host.removeChild(host.firstChild);
        }
        function button(id, text, action) {
            var b = document.createElement("button");
            b.id = id;
            b.textContent = text;
            b.style.cssText = "margin: 8px; padding: 8px 16px; border-radius: 16px; border: 1px solid #3AB97C;"
                + " background: #FFFFFF; font-size: 14px; cursor: pointer;";
            b.onclick = action;
            return b;
        }
        var instance = {
            popUp: function () {
                clear();
                var panel = document.createElement("div");
                panel.id = "hostCaptcha";
                panel.style.cssText = "margin-top: 60px; padding: 16px; background: #FFFFFF; border-radius: 12px;"
                    + " border: 1px solid #DEE0E0; text-align: center; font-family: sans-serif;";
                var title = document.createElement("p");
                title.textContent = "Service host check";
                title.style.cssText = "font-size: 16px; font-weight: bold; margin: 4px;";
                panel.appendChild(title);
                panel.appendChild(button("hostCaptchaPass", "I am a person", function () {
                    clear();
                    options.onVerify(null, { validate: validate });
                }));
                panel.appendChild(button("hostCaptchaClose", "Close", function () {
                    clear();
                    if (options.onClose)
                        options.onClose();
                }));
                host.appendChild(panel);
            },
            close: clear
        };
        onReady(instance);
    };
})();
