// A test's own call: counted with the tests, apart from the product code.
int InTest() { return PipeListState().NumPipes; }
