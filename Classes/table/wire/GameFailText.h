#pragma once

// The text for a failure code of the table server: a string key, whether the
// code is appended ("%s(%d)"), and how it is shown.
struct GameFailText {
    enum Display {
        DIALOG,          // the failure dialog
        CHARGE_DIALOG,   // the dialog that offers the shop
        CLOSING_DIALOG,  // the dialog whose button leaves the table
        TOAST,
    };
    const char* key = "";  // "" for a success code
    bool withCode = false;
    Display display = DIALOG;
};
