// The windows the Database and Help menus open by name: the database manager, the cost database, the database
// review and the contact information. Each answers whether its window could be shown.
#pragma once

namespace Version {

bool ShowDatabaseManager();
bool ShowCostDatabaseWindow();
bool ShowDatabaseReview();
bool ShowSupportWindow();

}  // namespace Version
