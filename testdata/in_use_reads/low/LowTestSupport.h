// A test's helper: its reads do not count.
inline Model helper() { return OpenModel(); }
