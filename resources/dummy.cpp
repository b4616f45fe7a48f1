// The resource library's only content is its embedded string tables.
