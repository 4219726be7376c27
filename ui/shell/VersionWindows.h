// The windows the Database and Help menus open by name: the database manager, the cost database, the database
// review and the contact information. Each answers whether its window could be shown.
#pragma once

class Model;

namespace Version {

// The database manager and the cost database of `model`.
bool ShowDatabaseManager(const Model& model);
bool ShowCostDatabaseWindow(const Model& model);
bool ShowDatabaseReview();
bool ShowSupportWindow();

}  // namespace Version
