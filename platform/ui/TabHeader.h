// Where a tab dialog's page begins.
#pragma once

namespace platform::ui {

// The tabs above a tab dialog's page, in twips: as high as the screen draws its row of tabs (the desktop measures
// it), and no less than the headless layout's own header, so that the page's controls stand below the row.
int tabHeader();

}  // namespace platform::ui
