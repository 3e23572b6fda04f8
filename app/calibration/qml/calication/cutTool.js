.pragma library

// Operation type codes of a make to operation names.
var makeType = {
    "_ct_jc": "Base",
    "_ct_hb": "Pen",
    "_ct_pc": "PrintThenCut",
    "_ct_bw": "Ripple",
    "_ct_ck": "Hole",
    "_ct_yw": "Ambossing",
    "_ct_ax": "Sunken",
    "_ct_dk": "Sculpture",
    "_ct_vav": "FoilTransfer",
    "_ct_kh": "Scoring",
    "_ct_yd": "",
    "FoilTransferBig": "FoilTransferBig",
    "FoilTransferMin": "FoilTransferMin",
    "FoilTransferMid": "FoilTransferMid"
};

// Operation names to their text keys; FoilTransfer has none.
var operationTranslation = {
    "Base": "cut_base",
    "Pen": "cut_Pen",
    "PrintThenCut": "cut_printThenCut",
    "Ripple": "cut_ripple",
    "Hole": "cut_hole",
    "Ambossing": "cut_ambossing",
    "Sunken": "cut_sunken",
    "Sculpture": "cut_sculpture",
    "Scoring": "cut_Scoring",
    "FoilTransferBig": "cut_FoilTransferBig",
    "FoilTransferMid": "cut_FoilTransferMid",
    "FoilTransferMin": "cut_FoilTransferMin"
};
