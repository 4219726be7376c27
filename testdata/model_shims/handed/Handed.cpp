// Handed its model: nothing to count.
int Pipes(const Model& model) { return model.PipeList().NumPipes; }
