/*
 * Declarations every controller program needs before its variable block,
 * the same for every CPU family: the generated functions that the template
 * parts call before the generated text defines them.
 */

/* The function-block start values and the length of the variable block
 * (generated); app_init runs it before anything reads the block. */
void cl_FSetValuesTemplates(void);
