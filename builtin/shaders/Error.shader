{ "cull": "Off" }

#fragment
// Stands in for a shader that is missing or does not compile.
void main() { oColor = vec4(1.0, 0.0, 1.0, 1.0); }
