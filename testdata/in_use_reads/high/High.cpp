// One read, as the table allows.
void high() { FluidsModelState().Count = 1; }
