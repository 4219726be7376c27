// Tests may still reach the open model: only product code is counted.
int InTest() { return PipeListState().NumPipes; }
