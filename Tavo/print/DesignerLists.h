#pragma once
// The fixed entries of the designer's lists: font sizes and weights, the fixed faces before the
// screen's families, the element kinds and the page-number places.

inline constexpr const char* kDesignerFontSizes[] = {"6",  "7",  "8",  "9",  "10", "11", "12", "13",
                                                     "14", "15", "16", "17", "18", "19", "20", "24",
                                                     "28", "30", "32", "36", "38", "40"};
inline constexpr const char* kDesignerFontWeights[] = {"300", "400", "500", "600", "700", "800"};
inline constexpr const char* kDesignerFixedFaces[] = {"微软雅黑", "宋体", "黑体"};

// The kinds an element may take; the last one, "null", stands for no kind.
inline constexpr const char* kDesignerKinds[] = {
    "edit",     "combo",   "list",     "note",     "text",      "capital",     "capital_unit",     "date",
    "datetime", "datesp",  "datesp_1", "datesp_2", "datesp_4",  "table",       "selector",         "static",
    "checkbox", "qr_code", "code_39",  "code_128", "container", "capital_dec", "capital_dec_unit", "jpg",
    "png",      "null"};

// The page-number list: its texts, and the "page_type" each index stores (index 0: none).
inline constexpr const char* kPageNumberTexts[] = {"无页码",       "表格右上方", "表格右下方", "表格上部居中",
                                                   "表格下部居中", "表格左上方", "表格左下方"};
inline constexpr const char* kPageNumberTypes[] = {"",       "right_top", "right_bottom", "top",
                                                   "bottom", "left_top",  "left_bottom"};
