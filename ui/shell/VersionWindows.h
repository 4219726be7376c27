// The windows the Database and Help menus open by name: the database manager, the cost database, the database
// review and the contact information. Each answers whether its window could be shown: a window that this
// program does not have yet (the cost database, the database review) answers false and shows nothing.
#pragma once

namespace Version {

bool ShowDatabaseManager();
bool ShowCostDatabaseWindow();
bool ShowDatabaseReview();
bool ShowSupportWindow();

}  // namespace Version
