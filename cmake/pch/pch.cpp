// The one source of the precompiled-header targets (VANTREL_PCH).
