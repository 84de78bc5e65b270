// Stands in for a subsystem library whose sources are not yet written.
