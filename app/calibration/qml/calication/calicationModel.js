.pragma library
.import "cutTool.js" as CutTool

// The calibration page's material lists: server replies turned into tabs and
// card items, the search, the compatibility of a card and the knife of a cut.
// Pure functions; texts go through the `tr` function the page hands in.

var customMaterialType = -29;
var customTabTitle = "cut_Customize";
var fineBlade = "cut_fine_blade";
// Entries taken from one reply list; the rest is dropped.
var maxEntries = 2000;

// The reply's "data" when it is an array (at most maxEntries), else [].
function listOf(reply) {
    if (!reply || !Array.isArray(reply.data))
        return [];
    return reply.data.slice(0, maxEntries);
}

function jsonText(value, fallback) {
    try {
        return JSON.stringify(value === undefined || value === null ? fallback : value);
    } catch (e) {
        return JSON.stringify(fallback);
    }
}

function parsed(text, fallback) {
    try {
        var value = JSON.parse(text);
        return value === null || value === undefined ? fallback : value;
    } catch (e) {
        return fallback;
    }
}

// One card of the list model.
function materialItem(m) {
    m = m || {};
    return {
        "isCompatible": m.isCompatible === true,
        "id": m.id,
        "materialTypeId": m.materialTypeId,
        "title": m.localizedName ? String(m.localizedName) : "",
        "desc": m.description ? String(m.description) : "",
        "imageUrl": m.imgFileUrl ? String(m.imgFileUrl) : "",
        "supportSubplateCodeList": jsonText(m.supportSubplateCodeList, []),
        "supportKnifeConfigList": jsonText(m.supportKnifeConfigList, []),
        "supportPaintingBrushConfig": jsonText(m.supportPaintingBrushConfig, {})
    };
}

// Tabs and items of the library groups and the custom materials. The
// result's networkError is set when both lists are empty; selectIndex holds
// {materialTypeId, id} of a library material whose id is alignDefaultIndex.
function buildLibrary(groups, customs, alignDefaultIndex) {
    var result = { "networkError": false, "tabs": [], "materialDataMap": {}, "selectIndex": undefined };
    groups = Array.isArray(groups) ? groups.slice(0, maxEntries) : [];
    customs = Array.isArray(customs) ? customs.slice(0, maxEntries) : [];
    if (groups.length === 0 && customs.length === 0) {
        result.networkError = true;
        return result;
    }
    for (var g = 0; g < groups.length; ++g) {
        var group = groups[g] || {};
        result.tabs.push({ "materialTypeId": group.materialTypeId, "title": group.localizedMaterialType || "" });
        var items = [];
        var materials = Array.isArray(group.sourceMaterialVOList) ? group.sourceMaterialVOList.slice(0, maxEntries) : [];
        for (var i = 0; i < materials.length; ++i) {
            var item = materialItem(materials[i]);
            if (alignDefaultIndex !== -1 && item.id !== undefined && item.id === alignDefaultIndex)
                result.selectIndex = { "materialTypeId": item.materialTypeId, "id": item.id };
            items.push(item);
        }
        result.materialDataMap[group.materialTypeId] = items;
    }
    if (customs.length > 0) {
        result.tabs.unshift({ "materialTypeId": customMaterialType, "title": customTabTitle });
        var customItems = [];
        for (var c = 0; c < customs.length; ++c)
            customItems.push(materialItem(customs[c]));
        result.materialDataMap[(customs[0] || {}).materialTypeId] = customItems;
    }
    return result;
}

// The tab to load first: the one of the preselection, else the first.
function initialTab(tabs, selectIndex) {
    if (selectIndex === undefined || selectIndex === null)
        return 0;
    for (var i = 0; i < tabs.length; ++i) {
        if (tabs[i].materialTypeId === selectIndex.materialTypeId)
            return i;
    }
    return 0;
}

// The card of the preselection in a list, -1 without one.
function selectedIn(items, selectIndex) {
    if (!items || selectIndex === undefined || selectIndex === null)
        return -1;
    for (var i = 0; i < items.length; ++i) {
        if (items[i].id === selectIndex.id)
            return i;
    }
    return -1;
}

// Items of every tab whose title holds the text (any case); null for an
// empty text (the current tab is loaded again).
function search(tabs, materialDataMap, text) {
    var wanted = String(text || "").trim().toLowerCase();
    if (wanted.length === 0)
        return null;
    var found = [];
    for (var t = 0; t < tabs.length; ++t) {
        var items = materialDataMap[tabs[t].materialTypeId] || [];
        for (var i = 0; i < items.length; ++i) {
            if (String(items[i].title).toLowerCase().indexOf(wanted) >= 0)
                found.push(items[i]);
        }
    }
    return found;
}

// The material's knife setting of the fine blade, or null.
function fineBladeOf(item) {
    var knives = parsed(item ? item.supportKnifeConfigList : "[]", []);
    if (!Array.isArray(knives))
        return null;
    for (var i = 0; i < knives.length; ++i) {
        if (knives[i] && knives[i].knifeName === fineBlade)
            return knives[i];
    }
    return null;
}

// What start_cut gets: the fine blade's setting with the material's ids; null without one.
function testCutData(item) {
    var knife = fineBladeOf(item);
    if (!knife)
        return null;
    var data = JSON.parse(JSON.stringify(knife));
    data.materialTypeId = item.materialTypeId;
    data.id = item.id;
    return data;
}

// A card's description and whether it may be picked for this make and mat:
// {desc, compatible, matIssue, operationIssue}.
function compatibility(item, operateList, subplateCode, tr) {
    var pen = parsed(item.supportPaintingBrushConfig, {});
    var knives = parsed(item.supportKnifeConfigList, []);
    if (!Array.isArray(knives))
        knives = [];
    var hasPen = pen !== null && typeof pen === "object" && Object.keys(pen).length > 0;
    var words = [];
    if (hasPen)
        words.push(tr("cut_Pen"));
    for (var k = 0; k < knives.length; ++k) {
        var key = knives[k] ? CutTool.operationTranslation[knives[k].knifeCode] : undefined;
        if (key && words.indexOf(tr(key)) < 0)
            words.push(tr(key));
    }
    var desc = words.join(",");

    var custom = item.materialTypeId === customMaterialType;
    var operationsOk = true;
    if (!custom && item.id !== undefined && item.id !== null) {
        operationsOk = item.isCompatible === true;
    } else {
        var hasFine = false;
        for (var f = 0; f < knives.length; ++f)
            hasFine = hasFine || (knives[f] && knives[f].knifeName === fineBlade);
        var operations = operateList || [];
        for (var o = 0; o < operations.length; ++o) {
            var name = CutTool.makeType[operations[o]];
            if (name === "Pen" ? !hasPen : !hasFine)
                operationsOk = false;
        }
    }

    var matOk = true;
    if (!custom) {
        var codes = parsed(item.supportSubplateCodeList, []);
        matOk = Array.isArray(codes) && codes.indexOf(subplateCode) >= 0;
    }
    if (!matOk)
        desc = subplateCode === "NoneBasePlate" ? tr("cut_ConsumablePads") : tr("cut_ConsumableNotPads");
    return { "desc": desc, "compatible": operationsOk && matOk, "matIssue": !matOk, "operationIssue": !operationsOk };
}

// The library groups and the custom materials for the mat, both requests
// awaited together through `http` (post(path, body) and get(path, query),
// each a promise of the parsed reply); a failed request counts as an empty
// list. Signed out, the custom materials are `localCustoms` (the bridge's
// {"data": [...]}). A library that does not answer gives `builtIn` (the
// program's own groups, given only when no service is set up). Resolves to
// {groups, customs}.
function requestLibrary(http, subplateCode, login, localCustoms, builtIn) {
    var fallback = Array.isArray(builtIn) ? builtIn.slice(0, maxEntries) : []
    var library = http.post("/material/queryAllList", {
        "searchType": 1,
        "subplateGroupQueryForm": { "subplateCode": subplateCode, "toolCodeList": ["Base"] },
        "isCalibrateMode": true
    }).then(function(reply) { return listOf(reply) }, function() { return fallback })
    var custom = login
        ? http.post("/customMaterial/queryList", {}).then(function(reply) { return listOf(reply) },
                                                         function() { return [] })
        : Promise.resolve(listOf(localCustoms))
    return Promise.all([library, custom]).then(function(lists) {
        return { "groups": lists[0], "customs": lists[1] }
    })
}

// The material id of the default vinyl, -1 when the reply has none.
function requestDefaultVinyl(http) {
    return http.get("/config/queryByKey", { "configKey": "default_vinyl" }).then(function(reply) {
        if (!reply || reply.data === undefined || reply.data === null)
            return -1
        var value = Number(reply.data.configValue)
        return isFinite(value) ? value : -1
    }, function() { return -1 })
}
