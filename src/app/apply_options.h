#pragma once

namespace tavorin {

class CTavorinDlg;
class OptionsPropertySheet;

// Takes the values of every page of `sheet` (pages never shown give back what they were filled
// with): the export options go to `mainWindow`, the rest to the program-wide values; the event
// flags are set; every option is saved to the settings file in one write; the window's
// export-folder label shows the folder. The home page and the style sheet name are stored with
// "/" wherever the user typed "\". A settings file that cannot be written is reported in a
// message box; the values are applied all the same.
void ApplyOptions(CTavorinDlg& mainWindow, OptionsPropertySheet& sheet);

}  // namespace tavorin
