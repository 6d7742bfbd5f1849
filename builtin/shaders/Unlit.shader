{ }

#fragment
void main() { oColor = vec4(Fogged(BaseColor().rgb), 1.0); }
