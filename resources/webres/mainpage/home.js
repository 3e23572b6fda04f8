// "MainPage": the home page (new design, continue, my projects) and, beside
// the canvas, the design tools and the make steps (a material, start, pause,
// progress, the next mat). It asks through the message box where the user
// must choose and shows load, save and make states in its status line.
(function () {
    "use strict";

    var F = Ferrow;
    var el = F.el;
    var PANEL_WIDTH = 300;
    var MAX_PROJECTS = 1000;
    var MAX_SHAPES = 200;
    var THUMBNAIL = /^data:image\/png;base64,[A-Za-z0-9+\/=]*$/;
    var FILE_KEY = /^[A-Za-z0-9_.-]+$/;

    // Materials this page offers without a material library: the blade and
    // the pressure and speed of each.
    var MATERIALS = [
        { id: 7, materialTypeId: 3, localizedName: "Card stock", pressure: 500, speed: 120 },
        { id: 8, materialTypeId: 4, localizedName: "Vinyl", pressure: 300, speed: 150 },
        { id: 9, materialTypeId: 5, localizedName: "Copy paper", pressure: 200, speed: 150 }
    ];

    var views = {};
    var projectList, emptyNote, shapeList, makeButton, status;
    var make = {};

    function show(name) {
        Object.keys(views).forEach(function (key) {
            views[key].hidden = key !== name;
        });
    }

    function setStatus(message) {
        status.textContent = message;
    }

    function goHome() {
        show("home");
        F.send("queryLocalDbLocalProject", "");
    }

    function enterCanvas() {
        // the make steps' words stay with the make steps
        if (status && status.textContent.indexOf("Make:") === 0)
            setStatus("");
        show("canvas");
        F.send("resizeWeb", JSON.stringify({ width: PANEL_WIDTH }));
    }

    // Opens the message box; each button names the command it sends.
    function ask(title, text, buttons) {
        var content = { title: title, text: text, buttons: buttons };
        F.send("showMsgBox", JSON.stringify({
            type: 1,
            contentText: JSON.stringify(content),
            contentWidth: 440, contentHeight: 220,
            webWidth: 440, webHeight: 220
        }));
    }

    // A saved time as "yyyy-MM-dd hh:mm": the program keeps it to the millisecond.
    function minuteTime(text) {
        var parts = /^(\d{4}-\d{2}-\d{2})[ T](\d{2}:\d{2})/.exec(text);
        return parts ? parts[1] + " " + parts[2] : text;
    }

    function projectItem(row) {
        var name = F.text(row.projectName || row.localName);
        var id = F.text(row.id);
        var thumb = el("img", { class: "thumb", alt: "" });
        var src = F.text(row.imageBytes);
        if (THUMBNAIL.test(src))
            thumb.src = src;
        var actions = el("span", { class: "actions" });
        function offerDelete() {
            actions.textContent = "";
            actions.appendChild(el("button", { action: "open", text: "Open", onclick: function () {
                F.send("editProject", JSON.stringify({
                    isEncrypt: row.isEncrypt === true, type: 0, name: name,
                    fileKey: F.text(row.fileKey), id: id
                }));
            } }));
            actions.appendChild(el("button", { action: "delete", text: "Delete", onclick: confirmDelete }));
        }
        function confirmDelete() {
            actions.textContent = "";
            actions.appendChild(el("span", { class: "question", text: "Delete?" }));
            actions.appendChild(el("button", { action: "confirm-delete", text: "Yes", onclick: function () {
                F.send("deleteProject", JSON.stringify({ id: id }));
                F.send("queryLocalDbLocalProject", "");
            } }));
            actions.appendChild(el("button", { action: "keep", text: "No", onclick: offerDelete }));
        }
        offerDelete();
        return el("li", { class: "project" }, [
            thumb,
            el("span", { class: "name", text: name }),
            el("span", { class: "time", text: minuteTime(F.text(row.updateTime)) }),
            actions
        ]);
    }

    function showProjects(payload) {
        var doc = F.parseJson(payload, null);
        var rows = doc && Array.isArray(doc.data) ? doc.data.slice(0, MAX_PROJECTS) : [];
        projectList.textContent = "";
        rows.forEach(function (row) {
            if (row && typeof row === "object")
                projectList.appendChild(projectItem(row));
        });
        emptyNote.hidden = projectList.childElementCount > 0;
    }

    function showShapes(list) {
        shapeList.textContent = "";
        (Array.isArray(list) ? list.slice(0, MAX_SHAPES) : []).forEach(function (shape) {
            var key = F.text(shape && shape.fileKey);
            if (!FILE_KEY.test(key) || key.indexOf("..") >= 0)
                return;
            var name = F.text(shape.name);
            var id = F.text(shape.id);
            shapeList.appendChild(el("button", { class: "shape", action: "shape", title: name, onclick: function () {
                F.addToCanvas(id, 3, key, name);
            } }, [el("img", { src: "../storage/" + encodeURIComponent(key), alt: name })]));
        });
    }

    function loadShapes() {
        var request = new XMLHttpRequest();
        request.open("GET", "../storage/index.json");
        request.onload = function () {
            showShapes(F.parseJson(request.responseText, []));
        };
        request.send();
    }

    function makeView(id, data) {
        var message = { id: id };
        if (data !== undefined)
            message.data = data;
        F.send("onMakeView", JSON.stringify(message));
    }

    function materialRecord(m) {
        return JSON.stringify({
            id: m.id, materialTypeId: m.materialTypeId, localizedName: m.localizedName,
            supportKnifeConfigList: [{ knifeCode: "Base", knifeName: "cut_fine_blade",
                                       defaultCutPressure: m.pressure, defaultSpeed: m.speed }],
            knifeSelectList: [{ knifeCode: "cut_fine_blade", knifeName: "FP1" }]
        });
    }

    // One state of the make steps: its note and which buttons show.
    function makeState(note, buttons) {
        if (buttons.indexOf("materials") >= 0)
            make.started = false;
        make.note.textContent = note;
        make.materials.hidden = buttons.indexOf("materials") < 0;
        ["start", "pause", "resume", "cancel", "finish", "unsatisfied"].forEach(function (name) {
            make[name].hidden = buttons.indexOf(name) < 0;
        });
    }

    function buildMakeView() {
        make.note = el("p", { class: "make-note" });
        make.materials = el("div", { class: "materials" }, MATERIALS.map(function (m) {
            return el("button", { action: "material", title: m.localizedName, text: m.localizedName,
                                  onclick: function () {
                var record = materialRecord(m);
                make.material = m.localizedName;
                makeView("updateMater", record);
                makeView("materPbClicked", record);
                makeState("Material: " + m.localizedName + ". Load the mat into the machine.", ["materials"]);
            } });
        }));
        make.start = el("button", { action: "start", class: "make", text: "Start", onclick: function () {
            make.started = true;
            makeView("cutStrat");
            makeState("Starting...", ["pause", "cancel"]);
        } });
        make.pause = el("button", { action: "pause", text: "Pause", onclick: function () {
            F.send("onMakeView", JSON.stringify({ id: "cutStop", state: false }));
            makeState("Paused", ["resume", "cancel"]);
        } });
        make.resume = el("button", { action: "resume", text: "Continue", onclick: function () {
            F.send("onMakeView", JSON.stringify({ id: "cutStop", state: true }));
            // "Cutting" waits for the machine's next progress report
            makeState("Continuing...", ["pause", "cancel"]);
        } });
        make.cancel = el("button", { action: "cancel", text: "Cancel the cut", onclick: cancelCut });
        make.finish = el("button", { action: "finish", text: "Finish", onclick: function () {
            makeView("makeFinish");
            enterCanvas();
            setStatus("Make finished");
        } });
        // A result the user is not happy with: the program's feedback window.
        make.unsatisfied = el("button", { action: "unsatisfied", text: "Not happy with the result?",
                                          onclick: function () {
            makeView("showUnsatisfactoryWin");
        } });
        // The mat's cut paths (or, at the end, the design) as the program draws them.
        make.picture = el("img", { class: "cut-picture", alt: "" });
        make.picture.hidden = true;
        return el("section", { class: "make-view" }, [
            el("h2", { text: "Make" }), make.note, make.materials,
            el("div", { class: "bottom" }, [make.start, make.pause, make.resume, make.cancel, make.finish,
                                           make.unsatisfied]),
            make.picture
        ]);
    }

    // The job stops, the mat goes out and the mats show again.
    function cancelCut() {
        make.started = false;
        makeView("showMakePreview");
        makeState("The cut is cancelled. Lay out the mats, then press Next.", []);
    }

    function showPicture(payload) {
        if (!THUMBNAIL.test(payload))
            return;
        make.picture.src = payload;
        make.picture.hidden = false;
    }

    // False (and the steps say so) while no machine is connected.
    function machineThere() {
        if (make.connected !== false)
            return true;
        make.waitingForMachine = true;
        makeState("The machine is disconnected. Connect it to go on.", []);
        setStatus("Make: machine disconnected");
        return false;
    }

    function listenMake() {
        F.on("onMakeViewType", function (payload) {
            show("make");
            if (payload !== "1")
                makeState("Lay out the mats, then press Next.", []);
            else if (machineThere())
                makeState("Choose the material of the mat.", ["materials"]);
        });
        F.on("materPbClickedCheckSuccess", function () {
            makeState("Material: " + (make.material || "") + ". Press Start when the mat is loaded.",
                      ["materials", "start"]);
        });
        F.on("onMaterialCheckComplete", function () {
            makeState("The mat is checked. Press Start.", ["start"]);
        });
        // The job goes to the machine, started here or by the machine's own key.
        F.on("onStartCut", function () {
            make.started = true;
            makeState("Cutting: 0 %", ["pause", "cancel"]);
        });
        F.on("onUpdateCutCurrRate", function (payload) {
            var value = parseInt(payload, 10);
            if (isFinite(value) && value >= 0 && value <= 100) {
                makeState("Cutting: " + value + " %", value < 100 ? ["pause", "cancel"] : []);
                if (value < 100)
                    setStatus("Make: cutting");
            }
        });
        F.on("onCutFinish", function () {
            F.reportMakeStep(0);
            makeState("This mat is cut. Unload it from the machine.", ["unsatisfied"]);
            setStatus("Make: mat cut");
        });
        F.on("onMakeSelectChange", function () {
            if (!machineThere())
                return;
            makeState("Next mat: choose its material.", ["materials"]);
            setStatus("Make: next mat");
            // the picture was the cut mat's
            make.picture.hidden = true;
        });
        F.on("onUpdateCutImage", showPicture);
        F.on("onCutAllFinish", function (payload) {
            showPicture(payload);
            F.reportMakeStep(4);
            makeState("Every mat is cut.", ["finish", "unsatisfied"]);
            setStatus("Make finished");
        });
        // The machine comes and goes: without one the steps offer nothing to cut.
        F.on("DeviceConnect", function (payload) {
            make.connected = payload === "1";
            if (views.make.hidden)
                return;
            if (!make.connected) {
                setStatus("Make: machine disconnected");
            } else if (make.waitingForMachine) {
                make.waitingForMachine = false;
                makeState("Choose the material of the mat.", ["materials"]);
                setStatus("Make: machine connected");
            }
        });
        F.on("onHideMakePage", enterCanvas);
        // The upper bar's back button leaves the make steps; a cut that runs
        // or is paused is cancelled first.
        F.on("onPreviousClick", function () {
            if (!make.pause.hidden || !make.resume.hidden) {
                cancelCut();
                return;
            }
            makeView("makeFinish");
        });
        // A start the page refused: the mat's material can be chosen again.
        F.on("onInitCut", function () {
            make.started = false;
            if (!machineThere())
                return;
            makeState("Choose the material of the mat.", ["materials"]);
        });
        // The mat went out of the machine: its material again starts it anew.
        F.on("onMakeUnload", function () {
            make.started = false;
            F.reportMakeStep(0);
            if (!machineThere())
                return;
            makeState("The mat is out of the machine. Choose its material to cut it again.", ["materials"]);
        });
    }

    function build(root) {
        projectList = el("ul", { class: "projects" });
        emptyNote = el("p", { class: "empty", text: "No projects on this computer yet." });
        views.home = el("section", { class: "home" }, [
            el("h1", { text: "Ferrow" }),
            el("div", { class: "start" }, [
                el("button", { action: "new", text: "New design", onclick: function () {
                    F.send("newCanvas", "{}");
                } }),
                el("button", { action: "continue", text: "Continue", onclick: function () {
                    F.send("showDefaultCanvasProject", "");
                } }),
                el("button", { action: "upload", text: "Upload image", onclick: function () {
                    F.showTargetPage(6, JSON.stringify({ preIndex: 0 }));
                } })
            ]),
            el("h2", { text: "My projects" }),
            emptyNote,
            projectList
        ]);

        shapeList = el("div", { class: "shapes" });
        makeButton = el("button", { action: "make", class: "make", text: "Make", onclick: function () {
            F.send("makeBtnClick", "");
        } });
        views.canvas = el("section", { class: "tools" }, [
            el("button", { action: "text", text: "Text", onclick: function () {
                F.send("drawText", "");
            } }),
            el("button", { action: "import", text: "Import SVG", onclick: function () {
                F.send("importSVG", "");
            } }),
            el("button", { action: "ai", text: "AI creation", onclick: function () {
                F.showTargetPage(10, "");
            } }),
            el("h2", { text: "Shapes" }),
            shapeList,
            el("div", { class: "bottom" }, [
                el("button", { action: "save", text: "Save", onclick: function () {
                    F.send("showSaveProjectView", "");
                } }),
                makeButton
            ])
        ]);
        views.make = buildMakeView();

        status = el("p", { class: "status", role: "status" });
        Object.keys(views).forEach(function (key) {
            root.appendChild(views[key]);
        });
        root.appendChild(status);
        show("home");
        loadShapes();
        listen();
        listenMake();
    }

    function listen() {
        F.on("sigQueryLocalDbLocalProject", showProjects);
        F.on("titlerbarClick", function (payload) {
            var target = F.parseJson(payload, null);
            if (!Array.isArray(target))
                return;
            if (target[0] === 0)
                goHome();
            else if (target[0] === 1 && target[1] === true)
                show("make");
            else if (target[0] === 1)
                enterCanvas();
        });
        F.on("showCanvas", enterCanvas);
        // The user centre's sign-out: the page lets the program clean up.
        F.on("onLogoutClick", function () {
            F.send("exitLoginSuccess", "");
        });
        // After a sign-in the visitor's custom materials move to the account.
        F.on("UserLogin", function () {
            F.send("uploadCustom", "");
        });
        F.on("onCloseCanvasReset", goHome);
        F.on("JumpPage", function (payload) {
            if (payload === "MainPage/Canvas/Image") {
                F.send("replaceCanvas", "1");
                enterCanvas();
            } else if (payload === "MainPage/Canvas/Project") {
                enterCanvas();
            }
        });
        F.on("NewCanvas", function () {
            ask("New design", "Start a new design? The design on the canvas will be cleared.", [
                { text: "New design", command: "replaceCanvas", payload: "1" },
                { text: "Cancel" }
            ]);
        });
        F.on("ReplaceCanvas", function () {
            ask("Open project", "Open the project in place of the design on the canvas?", [
                { text: "Open", command: "replaceCanvas", payload: "0" },
                { text: "Cancel" }
            ]);
        });
        F.on("CloseWindow", function () {
            if (F.property("canvasNeedSave") !== true) {
                F.send("removeCanvasTab", "1");
                return;
            }
            ask("Quit Ferrow", "The design has unsaved changes.", [
                { text: "Save", command: "saveCanvas", payload: "1" },
                { text: "Quit without saving", command: "removeCanvasTab", payload: "1" },
                { text: "Cancel" }
            ]);
        });
        F.on("onCloseCanvasClick", function (payload) {
            // Only a canvas the program reports unchanged closes without asking.
            var state = F.parseJson(payload, null);
            if (state && state.canvasChange === false) {
                F.send("removeCanvasTab", "0");
                return;
            }
            ask("Close design", "Save the changes to the design before closing it?", [
                { text: "Save", command: "saveCanvas", payload: "1" },
                { text: "Don't save", command: "removeCanvasTab", payload: "0" },
                { text: "Cancel" }
            ]);
        });

        // Tutorials: this page has none yet; it says so and ends the guide,
        // which gives the window back.
        F.on("secondaryGuide", function () {
            show("home");
            ask("Tutorials", "No tutorials are available in this version yet.", [
                { text: "Back", command: "skipGuide", payload: "" }
            ]);
        });
        F.on("showLeaveTutorial", function () {
            ask("Leave the tutorial", "Leave the tutorial?", [
                { text: "Leave", command: "skipGuide", payload: "" },
                { text: "Stay" }
            ]);
        });

        F.on("resLoadstate", function (payload) {
            setStatus(payload === "1" ? "Loaded" : "Loading failed");
        });
        F.on("ProjectLoadingCompleted", function () {
            enterCanvas();
            setStatus("Design ready");
        });
        F.on("ProjectSaveStatus", function (payload) {
            setStatus(payload === "1" ? "Saved" : "Not saved");
        });
        // Cancel on the upload page's library: back to the page it came from.
        F.on("cancelFromUpload", function (payload) {
            show("home");
            F.showTargetPage(Number(payload) === 1 ? 1 : 0, "");
            setStatus("Upload cancelled");
        });
        // The upper bar's Make button asks through the page, as this one does.
        F.on("makeClick", function () {
            if (makeButton.disabled)
                setStatus("Nothing to make yet");
            else
                F.send("makeBtnClick", "");
        });
        F.on("MakeEnableCheck", function (payload) {
            var check = F.parseJson(payload, null);
            var nothing = !!check && check.isVilable === "1";
            makeButton.disabled = nothing;
            setStatus(nothing ? "Nothing to make yet" : "Ready to make");
        });
        F.on("updateMakeStep", function (payload) {
            var step = F.parseJson(payload, null);
            var texts = ["", "Make: continuing", "Make: paused", "Make: cutting"];
            var index = step ? step.stepType : -1;
            if (typeof index !== "number" || index < 0 || index >= texts.length)
                return;
            // the step the page shows goes back to the program
            F.reportMakeStep(index);
            if (texts[index])
                setStatus(texts[index]);
            // the machine's own pause and resume keys
            if (make.started && index === 2)
                makeState("Paused", ["resume", "cancel"]);
            else if (make.started && index === 1)
                makeState("Continuing...", ["pause", "cancel"]);
        });
    }

    F.pages.MainPage = {
        build: build,
        ready: function () {
            F.send("queryLocalDbLocalProject", "");
        }
    };
})();
