// One read, as the table allows.
void high() { GasModelState().Count = 1; }
