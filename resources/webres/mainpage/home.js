// "MainPage": the home page (new design, continue, my projects) and, beside
// the canvas, the design tools and the make steps (a material, start, pause,
// progress, the next mat). It asks through the message box where the user
// must choose and shows load, save and make states in its status line.
(function () {
    "use strict";

    var F = Ferrow;
    var el = F.el;
    var PANEL_WIDTH = 300;
    // The home view has no panel of its own: alone it fills the window, and
    // beside the upload page (the home tab's other page) it leaves it all.
    var HOME_PANEL_WIDTH = 0;
    // While the AI chat is open the tools fold into a rail of this width:
    // the chat beside it takes the rest of the 460 px column.
    var AI_RAIL_WIDTH = 60;
    var MAX_PROJECTS = 1000;
    var MAX_SHAPES = 200;
    var THUMBNAIL = /^data:image\/png;base64,[A-Za-z0-9+\/=]*$/;
    var FILE_KEY = /^[A-Za-z0-9_.-]+$/;

    // The make steps' materials come from the program, as its settings list
    // them: groups of a type, the user's own first. Held to these counts.
    var MAX_GROUPS = 100;
    var MAX_MATERIALS = 500;
    var MAX_TOOLS = 64;
    var CUSTOM_TYPE = -29;
    // The machine's code of a blade by its name; the first blade of a
    // material is the tool the cut expects.
    var TOOL_CODES = {
        cut_fine_blade: "FP1", deep_cut_blade: "DP1", trimming_blade: "KB1", round_blade: "R1",
        wavy_blade: "W1", piercing_blade: "P1", single_texture_roller: "S1", double_texture_roller: "S2",
        engraving_tool: "E1", indented_texture_tool: "D1"
    };
    var FINE_BLADE = "cut_fine_blade";

    var views = {};
    var projectList, emptyNote, shapeList, makeButton, aiButton, status;
    var statusIsMake = false;
    var make = {};
    var aiOpen = false;

    function show(name) {
        Object.keys(views).forEach(function (key) {
            views[key].hidden = key !== name;
        });
        var rail = name === "canvas" && aiOpen;
        // Away from the canvas the page needs its whole panel again.
        if (!rail && document.body.classList.contains("ai-rail") && name !== "home")
            F.send("resizeWeb", JSON.stringify({ width: PANEL_WIDTH }));
        document.body.classList.toggle("ai-rail", rail);
    }

    function showAi(open) {
        aiOpen = open;
        F.setText(aiButton, open ? "cut_CloseAiCreation" : "cut_AiCreation");
        aiButton.setAttribute("aria-pressed", open ? "true" : "false");
        document.body.classList.toggle("ai-rail", open && !views.canvas.hidden);
    }

    // The first click opens the AI chat beside the rail, the next closes it.
    function toggleAi() {
        if (aiOpen) {
            showAi(false);
            F.send("hideAiPanel", "");
            F.send("resizeWeb", JSON.stringify({ width: PANEL_WIDTH }));
            return;
        }
        showAi(true);
        F.showTargetPage(10, "");
        F.send("resizeWeb", JSON.stringify({ width: AI_RAIL_WIDTH }));
    }

    function setStatus(message) {
        status.textContent = message;
        statusIsMake = false;
    }

    // A word of the make steps, which the design tab does not keep.
    function setMakeStatus(message) {
        setStatus(message);
        statusIsMake = true;
    }

    function goHome() {
        showAi(false);
        show("home");
        F.send("resizeWeb", JSON.stringify({ width: HOME_PANEL_WIDTH }));
        F.send("queryLocalDbLocalProject", "");
    }

    function enterCanvas() {
        // the make steps' words stay with the make steps
        if (status && statusIsMake)
            setStatus("");
        show("canvas");
        F.send("resizeWeb", JSON.stringify({ width: aiOpen ? AI_RAIL_WIDTH : PANEL_WIDTH }));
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
            actions.appendChild(el("button", { action: "open", tr: "cut_Open", onclick: function () {
                F.send("editProject", JSON.stringify({
                    isEncrypt: row.isEncrypt === true, type: 0, name: name,
                    fileKey: F.text(row.fileKey), id: id
                }));
            } }));
            actions.appendChild(el("button", { action: "delete", tr: "cut_Delete", onclick: confirmDelete }));
        }
        function confirmDelete() {
            actions.textContent = "";
            actions.appendChild(el("span", { class: "question", tr: "cut_DeleteQuestion" }));
            actions.appendChild(el("button", { action: "confirm-delete", tr: "cut_Yes", onclick: function () {
                F.send("deleteProject", JSON.stringify({ id: id }));
                F.send("queryLocalDbLocalProject", "");
            } }));
            actions.appendChild(el("button", { action: "keep", tr: "cut_No", onclick: offerDelete }));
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
            // A shape's name is a word of the program's language when the
            // index gives its key; the English name stands otherwise.
            var nameKey = F.text(shape.nameKey);
            var fixedName = F.text(shape.name);
            function shownName() {
                return nameKey ? F.tr(nameKey) : fixedName;
            }
            var id = F.text(shape.id);
            var button = el("button", { class: "shape", action: "shape", onclick: function () {
                F.addToCanvas(id, 3, key, shownName());
            } }, [el("img", { src: "../storage/" + encodeURIComponent(key), alt: shownName() })]);
            if (nameKey)
                button.dataset.trTitle = nameKey;
            button.title = shownName();
            shapeList.appendChild(button);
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

    function isObject(value) {
        return value !== null && typeof value === "object" && !Array.isArray(value);
    }

    // The shown name of a material or type: a key of the tables, or its own text.
    function shownName(text) {
        return F.tr(F.text(text));
    }

    // The material message of a material of the list. offset: the
    // blade-pressure offset the calibration saved for the material; when it
    // saved one, the fine blade takes it in place of the material's own.
    function materialRecord(m, offset) {
        var blades = (Array.isArray(m.supportKnifeConfigList) ? m.supportKnifeConfigList : [])
            .filter(isObject).slice(0, MAX_TOOLS).map(function (blade) {
                var copy = JSON.parse(JSON.stringify(blade));
                if (offset && copy.knifeName === FINE_BLADE)
                    copy.cutPressureOffset = offset;
                return copy;
            });
        var tools = blades.slice();
        if (isObject(m.supportPaintingBrushConfig) && Object.keys(m.supportPaintingBrushConfig).length > 0) {
            var pen = JSON.parse(JSON.stringify(m.supportPaintingBrushConfig));
            pen.knifeCode = "Pen";
            tools.push(pen);
        }
        var knives = [];
        if (blades.length > 0) {
            var name = F.text(blades[0].knifeName);
            knives.push({ knifeCode: name, knifeName: TOOL_CODES[name] || TOOL_CODES[FINE_BLADE] });
        }
        return JSON.stringify({
            id: m.id, materialTypeId: m.materialTypeId, localizedName: shownName(m.localizedName),
            localizedMaterialType: F.text(m.localizedMaterialType), ironableFlag: m.ironableFlag === true,
            supportKnifeConfigList: tools, knifeSelectList: knives
        });
    }

    // The chosen material goes to the make page with its calibrated offset,
    // which the program is asked for first.
    function chooseMaterial(m) {
        make.pending = m;
        makeView("adjustPressure", JSON.stringify({ materialTypeId: m.materialTypeId, id: m.id }));
    }

    function takeMaterial(offset) {
        var m = make.pending;
        make.pending = null;
        if (!m)
            return;
        var record = materialRecord(m, offset);
        make.material = shownName(m.localizedName);
        makeView("updateMater", record);
        makeView("materPbClicked", record);
        makeState(F.tr("cut_MaterialLoadMat", make.material), ["materials"], "cut_MakeWaiting");
    }

    // The materials the settings list, under their type's heading.
    function showMaterials(payload) {
        var doc = F.parseJson(payload, null);
        var groups = doc && Array.isArray(doc.groups) ? doc.groups.slice(0, MAX_GROUPS) : [];
        make.materials.textContent = "";
        groups.forEach(function (group) {
            if (!isObject(group) || !Array.isArray(group.sourceMaterialVOList))
                return;
            var custom = group.materialTypeId === CUSTOM_TYPE;
            var row = el("div", { class: "material-row" });
            group.sourceMaterialVOList.slice(0, MAX_MATERIALS).forEach(function (m) {
                if (!isObject(m))
                    return;
                var name = shownName(m.localizedName);
                row.appendChild(el("button", { action: "material", title: name, text: name,
                                               onclick: function () { chooseMaterial(m); } }));
            });
            if (row.childElementCount === 0)
                return;
            var heading = custom ? el("h3", { class: "material-type", tr: "cut_MyMaterials" })
                                 : el("h3", { class: "material-type", text: shownName(group.localizedMaterialType) });
            make.materials.appendChild(heading);
            make.materials.appendChild(row);
        });
    }

    // A word under the note on what the machine's own keys do; none with null.
    function setHint(key) {
        make.hintKey = key;
        if (key)
            F.setText(make.hint, key);
        make.hint.hidden = !key;
    }

    // The buttons while the job is cut: no Pause where the program can no
    // longer hold the machine.
    function cuttingButtons() {
        return make.hintKey ? ["cancel"] : ["pause", "cancel"];
    }

    // One state of the make steps: its note, which buttons show and, with
    // a key, the status line's word for it.
    function makeState(note, buttons, statusKey) {
        if (statusKey)
            setMakeStatus(F.tr(statusKey));
        if (buttons.indexOf("materials") >= 0) {
            make.started = false;
            setHint(null);
        }
        make.note.textContent = note;
        make.hint.hidden = !make.hintKey;
        make.materials.hidden = buttons.indexOf("materials") < 0;
        ["start", "pause", "resume", "cancel", "finish", "unsatisfied"].forEach(function (name) {
            make[name].hidden = buttons.indexOf(name) < 0;
        });
    }

    function buildMakeView() {
        make.note = el("p", { class: "make-note" });
        make.hint = el("p", { class: "make-hint" });
        make.hint.hidden = true;
        make.materials = el("div", { class: "materials" });
        make.start = el("button", { action: "start", class: "make", tr: "cut_Start", onclick: function () {
            make.started = true;
            makeView("cutStrat");
            setHint(null);
            makeState(F.tr("cut_Starting"), ["pause", "cancel"], "cut_MakeStarting");
        } });
        // "Paused" waits for the program's word that the machine is held.
        make.pause = el("button", { action: "pause", tr: "cut_Pause", onclick: function () {
            F.send("onMakeView", JSON.stringify({ id: "cutStop", state: false }));
            makeState(F.tr("cut_Pausing"), ["cancel"], "cut_MakePausing");
        } });
        make.resume = el("button", { action: "resume", tr: "cut_Continue", onclick: function () {
            F.send("onMakeView", JSON.stringify({ id: "cutStop", state: true }));
            // "Cutting" waits for the machine's next progress report
            makeState(F.tr("cut_Continuing"), cuttingButtons(), "cut_MakeContinuing");
        } });
        make.cancel = el("button", { action: "cancel", tr: "cut_CancelTheCut", onclick: cancelCut });
        make.finish = el("button", { action: "finish", tr: "cut_Finish", onclick: function () {
            makeView("makeFinish");
            enterCanvas();
            setStatus(F.tr("cut_MakeFinished"));
        } });
        // A result the user is not happy with: the program's feedback window.
        make.unsatisfied = el("button", { action: "unsatisfied", tr: "cut_NotHappyWithResult",
                                          onclick: function () {
            makeView("showUnsatisfactoryWin");
        } });
        // The mat's cut paths (or, at the end, the design) as the program draws them.
        make.picture = el("img", { class: "cut-picture", alt: "" });
        make.picture.hidden = true;
        return el("section", { class: "make-view" }, [
            el("h2", { tr: "cut_Make" }), make.note, make.hint, make.materials,
            el("div", { class: "bottom" }, [make.start, make.pause, make.resume, make.cancel, make.finish,
                                           make.unsatisfied]),
            make.picture
        ]);
    }

    // The job stops, the mat goes out and the mats show again.
    function cancelCut() {
        make.started = false;
        setHint(null);
        make.jobUnderWay = false;
        makeView("showMakePreview");
        makeState(F.tr("cut_CutCancelledLayOut"), [], "cut_MakeWaiting");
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
        makeState(F.tr("cut_MachineGoneConnect"), [], "cut_MakeMachineDisconnected");
        return false;
    }

    function listenMake() {
        F.on("onAdjustPressure", function (payload) {
            var offset = parseInt(payload, 10);
            takeMaterial(isFinite(offset) && Math.abs(offset) <= 10000 ? offset : 0);
        });
        F.on("onGetMakeMaterials", showMaterials);
        // A material saved in the settings: the list is asked for again.
        F.on("updateMakeMaterial", function () {
            makeView("getMakeMaterials");
        });
        F.on("onMakeViewType", function (payload) {
            show("make");
            if (payload === "1")
                makeView("getMakeMaterials");
            // a new make: the last job's picture is not this design's
            make.picture.hidden = true;
            make.picture.removeAttribute("src");
            make.jobUnderWay = false;
            // the design's own word ("Loaded", "Saved") is not the make page's:
            // each state below says its own
            if (payload !== "1")
                makeState(F.tr("cut_LayOutMats"), [], "cut_MakeWaiting");
            else if (machineThere())
                makeState(F.tr("cut_ChooseMatMaterial"), ["materials"], "cut_MakeWaiting");
        });
        F.on("materPbClickedCheckSuccess", function () {
            makeState(F.tr("cut_MaterialPressStart", make.material || ""), ["materials", "start"], "cut_MakeWaiting");
        });
        F.on("onMaterialCheckComplete", function () {
            makeState(F.tr("cut_MatCheckedPressStart"), ["start"], "cut_MakeMatChecked");
        });
        // The job goes to the machine, started here or by the machine's own key.
        F.on("onStartCut", function () {
            make.started = true;
            make.jobUnderWay = true;
            makeState(F.tr("cut_CuttingPercent", 0), cuttingButtons(), "cut_MakeCutting");
        });
        // What only the machine's own key does: "pause" the machine holds
        // the whole pass, "continue" its key paused it.
        F.on("onMachineKeyNeeded", function (payload) {
            if (!make.started)
                return;
            if (payload === "pause") {
                setHint("cut_PauseWithMachineKey");
                makeState(F.tr("cut_Cutting"), cuttingButtons(), "cut_MakeCutting");
            } else if (payload === "continue") {
                makeState(F.tr("cut_PausedOnMachine"), ["cancel"], "cut_MakePaused");
                // paused already: the word on how to pause waits until it goes on
                make.hint.hidden = true;
            }
        });
        F.on("onUpdateCutCurrRate", function (payload) {
            var value = parseInt(payload, 10);
            if (isFinite(value) && value >= 0 && value <= 100) {
                makeState(F.tr("cut_CuttingPercent", value), value < 100 ? cuttingButtons() : [], "cut_MakeCutting");
            }
        });
        F.on("onCutFinish", function () {
            F.reportMakeStep(0);
            setHint(null);
            makeState(F.tr("cut_MatCutUnload"), ["unsatisfied"], "cut_MakeMatCut");
        });
        F.on("onMakeSelectChange", function () {
            if (!machineThere())
                return;
            makeState(F.tr("cut_NextMatChooseMaterial"), ["materials"], "cut_MakeNextMat");
            // the picture was the cut mat's
            make.picture.hidden = true;
        });
        F.on("onUpdateCutImage", showPicture);
        F.on("onCutAllFinish", function (payload) {
            make.jobUnderWay = false;
            showPicture(payload);
            setHint(null);
            F.reportMakeStep(4);
            makeState(F.tr("cut_EveryMatCut"), ["finish", "unsatisfied"]);
            setStatus(F.tr("cut_MakeFinished"));
        });
        // The machine comes and goes: without one the steps offer nothing to cut.
        F.on("DeviceConnect", function (payload) {
            make.connected = payload === "1";
            if (views.make.hidden)
                return;
            if (!make.connected) {
                setMakeStatus(F.tr("cut_MakeMachineDisconnected"));
            } else if (make.waitingForMachine) {
                make.waitingForMachine = false;
                makeState(F.tr("cut_ChooseMatMaterial"), ["materials"], "cut_MakeMachineConnected");
            }
        });
        F.on("onHideMakePage", function () {
            make.jobUnderWay = false;
            enterCanvas();
        });
        // The upper bar's back button leaves the make steps. While the
        // machine cuts (or holds a paused cut) it does not: the steps say
        // how to end the cut first. With mats of the job still to cut it
        // asks before leaving them.
        F.on("onPreviousClick", function () {
            var cutting = !make.pause.hidden || !make.resume.hidden || (make.started && !make.cancel.hidden);
            if (!views.make.hidden && cutting) {
                make.note.textContent = F.tr("cut_BackWhileCutting");
                return;
            }
            if (!views.make.hidden && make.jobUnderWay) {
                ask(F.tr("cut_LeaveMakeSteps"), F.tr("cut_LeaveMatsNotCut"), [
                    { text: F.tr("cut_Leave"), command: "onMakeView", payload: { id: "makeFinish" } },
                    { text: F.tr("cut_Stay") }
                ]);
                return;
            }
            makeView("makeFinish");
        });
        // A start the page refused: the mat's material can be chosen again.
        F.on("onInitCut", function () {
            make.started = false;
            if (!machineThere())
                return;
            makeState(F.tr("cut_ChooseMatMaterial"), ["materials"], "cut_MakeWaiting");
        });
        // The mat went out of the machine: its material again starts it anew.
        F.on("onMakeUnload", function () {
            make.started = false;
            F.reportMakeStep(0);
            if (!machineThere())
                return;
            makeState(F.tr("cut_MatOutChooseAgain"), ["materials"], "cut_MakeWaiting");
        });
    }

    function build(root) {
        projectList = el("ul", { class: "projects" });
        emptyNote = el("p", { class: "empty", tr: "cut_NoLocalProjects" });
        views.home = el("section", { class: "home" }, [
            el("h1", { text: "Ferrow" }),
            el("div", { class: "start" }, [
                el("button", { action: "new", tr: "cut_NewDesign", onclick: function () {
                    F.send("newCanvas", "{}");
                } }),
                el("button", { action: "continue", tr: "cut_Continue", onclick: function () {
                    F.send("showDefaultCanvasProject", "");
                } }),
                el("button", { action: "upload", tr: "cut_UploadImage", onclick: function () {
                    F.showTargetPage(6, JSON.stringify({ preIndex: 0 }));
                    F.send("resizeWeb", JSON.stringify({ width: HOME_PANEL_WIDTH }));
                } })
            ]),
            el("h2", { tr: "cut_MyProjects" }),
            emptyNote,
            projectList
        ]);

        shapeList = el("div", { class: "shapes" });
        makeButton = el("button", { action: "make", class: "make", tr: "cut_Make", onclick: function () {
            F.send("makeBtnClick", "");
        } });
        views.canvas = el("section", { class: "tools" }, [
            el("button", { action: "text", tr: "cut_Text", onclick: function () {
                F.send("drawText", "");
            } }),
            el("button", { action: "import", tr: "cut_ImportSvg", onclick: function () {
                F.send("importSVG", "");
            } }),
            aiButton = el("button", { action: "ai", class: "ai", tr: "cut_AiCreation", "aria-pressed": "false",
                                      onclick: toggleAi }),
            el("h2", { tr: "cut_Shapes" }),
            shapeList,
            el("div", { class: "bottom" }, [
                el("button", { action: "save", tr: "cut_Save", onclick: function () {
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
            ask(F.tr("cut_NewDesign"), F.tr("cut_NewDesignQuestion"), [
                { text: F.tr("cut_NewDesign"), command: "replaceCanvas", payload: "1" },
                { text: F.tr("cut_Cancel") }
            ]);
        });
        F.on("ReplaceCanvas", function () {
            ask(F.tr("cut_OpenProject"), F.tr("cut_OpenProjectQuestion"), [
                { text: F.tr("cut_Open"), command: "replaceCanvas", payload: "0" },
                { text: F.tr("cut_Cancel") }
            ]);
        });
        F.on("CloseWindow", function () {
            if (F.property("canvasNeedSave") !== true) {
                F.send("removeCanvasTab", "1");
                return;
            }
            ask(F.tr("cut_QuitProgram"), F.tr("cut_UnsavedChanges"), [
                { text: F.tr("cut_Save"), command: "saveCanvas", payload: "1" },
                { text: F.tr("cut_QuitWithoutSaving"), command: "removeCanvasTab", payload: "1" },
                { text: F.tr("cut_Cancel") }
            ]);
        });
        F.on("onCloseCanvasClick", function (payload) {
            // Only a canvas the program reports unchanged closes without asking.
            var state = F.parseJson(payload, null);
            if (state && state.canvasChange === false) {
                F.send("removeCanvasTab", "0");
                return;
            }
            ask(F.tr("cut_CloseDesign"), F.tr("cut_SaveBeforeClosing"), [
                { text: F.tr("cut_Save"), command: "saveCanvas", payload: "1" },
                { text: F.tr("cut_DontSave"), command: "removeCanvasTab", payload: "0" },
                { text: F.tr("cut_Cancel") }
            ]);
        });

        // The first-run guide starts once the machine is chosen; this page
        // holds no tutorial pages, so the guide ends there and the window
        // is the user's. (Tutorials asked for later come as "secondaryGuide".)
        F.on("guideChanged", function (on) {
            if (on === "1")
                F.send("getConfigValue", { key: "beginnerGuide" });
        });
        F.on("onGetConfigValue", function (payload) {
            var values = F.parseJson(payload, null);
            if (!values || !("beginnerGuide" in values))
                return;
            if (F.text(values.beginnerGuide) !== "0" && F.property("guide") === true)
                F.send("skipGuide", "");
        });

        // Tutorials: this page has none yet; it says so and ends the guide,
        // which gives the window back.
        F.on("secondaryGuide", function () {
            show("home");
            ask(F.tr("cut_Tutorials"), F.tr("cut_NoTutorials"), [
                { text: F.tr("cut_Back"), command: "skipGuide", payload: "" }
            ]);
        });
        F.on("showLeaveTutorial", function () {
            ask(F.tr("cut_LeaveTutorial"), F.tr("cut_LeaveTutorialQuestion"), [
                { text: F.tr("cut_Leave"), command: "skipGuide", payload: "" },
                { text: F.tr("cut_Stay") }
            ]);
        });

        F.on("resLoadstate", function (payload) {
            setStatus(F.tr(payload === "1" ? "cut_Loaded" : "cut_LoadingFailed"));
        });
        F.on("ProjectLoadingCompleted", function () {
            enterCanvas();
            setStatus(F.tr("cut_DesignReady"));
        });
        F.on("ProjectSaveStatus", function (payload) {
            setStatus(F.tr(payload === "1" ? "cut_Saved" : "cut_NotSaved"));
        });
        // Cancel on the upload page's library: back to the page it came from.
        F.on("cancelFromUpload", function (payload) {
            show("home");
            F.showTargetPage(Number(payload) === 1 ? 1 : 0, "");
            setStatus(F.tr("cut_UploadCancelled"));
        });
        // The upper bar's Make button asks through the page, as this one does.
        F.on("makeClick", function () {
            if (makeButton.disabled)
                setStatus(F.tr("cut_NothingToMake"));
            else
                F.send("makeBtnClick", "");
        });
        F.on("MakeEnableCheck", function (payload) {
            var check = F.parseJson(payload, null);
            var nothing = !!check && check.isVilable === "1";
            makeButton.disabled = nothing;
            setStatus(F.tr(nothing ? "cut_NothingToMake" : "cut_ReadyToMake"));
        });
        F.on("updateMakeStep", function (payload) {
            var step = F.parseJson(payload, null);
            var texts = ["", "cut_MakeContinuing", "cut_MakePaused", "cut_MakeCutting"];
            var index = step ? step.stepType : -1;
            if (typeof index !== "number" || index < 0 || index >= texts.length)
                return;
            // the step the page shows goes back to the program
            F.reportMakeStep(index);
            if (texts[index])
                setMakeStatus(F.tr(texts[index]));
            // the machine's own pause and resume keys
            if (make.started && index === 2)
                makeState(F.tr("cut_Paused"), ["resume", "cancel"], "cut_MakePaused");
            else if (make.started && index === 1)
                makeState(F.tr("cut_Continuing"), cuttingButtons(), "cut_MakeContinuing");
        });
    }

    F.pages.MainPage = {
        build: build,
        ready: function () {
            F.send("queryLocalDbLocalProject", "");
            // A guide that started before the page loaded.
            if (F.property("guide") === true)
                F.send("getConfigValue", { key: "beginnerGuide" });
        }
    };
})();
