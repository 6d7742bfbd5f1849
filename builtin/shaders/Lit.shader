{ }

#fragment
void main() { oColor = vec4(Fogged(BaseColor().rgb * Lighting()), 1.0); }
